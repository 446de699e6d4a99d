#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class LoadContext;
class Object;

/// The argument a content binding or a timer passes to a method called by name.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

/// Reads a MethodArg as the parameter type of a method, converting between numbers and
/// falling back to the type's default when the argument cannot be read so.
template <class P>
P MethodArgAs(const MethodArg& arg) {
  if constexpr (std::is_same_v<P, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    return false;
  } else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<P>(*i);
    if (auto* f = std::get_if<float>(&arg)) return static_cast<P>(Mathf::ToInt(*f));
    if (auto* b = std::get_if<bool>(&arg)) return static_cast<P>(*b ? 1 : 0);
    return P{};
  } else if constexpr (std::is_floating_point_v<P>) {
    if (auto* f = std::get_if<float>(&arg)) return static_cast<P>(*f);
    if (auto* i = std::get_if<int>(&arg)) return static_cast<P>(*i);
    return P{};
  } else if constexpr (std::is_pointer_v<P>) {
    // A reference argument: the object or component it names, or null once that is destroyed
    // or when it is of another type.
    const auto* ref = std::get_if<Ref<Object>>(&arg);
    return ref ? dynamic_cast<P>(ref->get()) : nullptr;
  } else {
    if (auto* s = std::get_if<std::string>(&arg)) return P(*s);
    return P{};
  }
}

/// A designers' field of a component class: its content key and how to read it from JSON.
struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  /// After Instantiate copied a hierarchy: points references into the original at the copies.
  std::function<void(Component&, const std::function<Object*(Object*)>&)> remap;
};

/// A method that content and timers may call by name; a Reference one takes a pointer to an
/// object or component, which content writes as "@path" or "@path#Class".
struct MethodInfo {
  enum class Arg { None, Int, Float, Bool, Text, Reference };
  std::string name;
  Arg arg = Arg::None;
  std::function<void(Component&, const MethodArg&)> call;
};

/// Reflection of one component class: content name, designers' fields, callable methods,
/// execution order, and which per-frame hooks it overrides (so the frame loop skips the rest).
class ClassInfo {
 public:
  std::string name;
  int executionOrder = 0;
  const ClassInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;             // null for abstract classes
  std::function<std::unique_ptr<Component>(const Component&)> clone;  // copy for Instantiate
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  bool hasPhysicsStep = false;
  bool hasFrame = false;
  bool hasLateFrame = false;
  /// The physics event hooks it overrides, as bits of PhysicsHook: the physics worlds hand an
  /// event only to components that hear it (a class built otherwise hears all of them).
  enum PhysicsHook : unsigned {
    kTriggerEnter = 1u << 0,
    kTriggerStay = 1u << 1,
    kTriggerExit = 1u << 2,
    kCollisionEnter = 1u << 3,
    kCollisionExit = 1u << 4,
    kTriggerEnter2D = 1u << 5,
    kTriggerStay2D = 1u << 6,
    kTriggerExit2D = 1u << 7,
    kCollisionEnter2D = 1u << 8,
    kCollisionExit2D = 1u << 9,
  };
  unsigned physicsHooks = ~0u;

  /// Looks in this class, then its bases.
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(const ClassInfo& other) const;

  /// The registered class of that content name, or nullptr.
  static const ClassInfo* Find(std::string_view name);
  static void Register(const ClassInfo& info);
  static std::vector<const ClassInfo*> All();
};

}  // namespace engine
