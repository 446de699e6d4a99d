/*
 * Builds the reflection record of a component class at compile time and start-up, so content can
 * create it, set its fields and call its methods by name. The registration macro defines
 * StaticClass, which runs BuildClassInfo on its first call and keeps the result for the rest of
 * the program. BuildClassInfo fills in what the type itself reveals, then passes a ClassBuilder to
 * the class's Describe for the rest. A static ClassRegistrar makes that first call during
 * start-up, unless a derived class has already asked for its base.
 */
#pragma once
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodec.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {

/// What a component class's `Describe` uses to declare its designers' fields, its methods
/// callable by name and its execution order.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  /// A designers' field under its content key. `C` may be T or one of its bases.
  template <class M, class C>
  ClassBuilder& Field(std::string key, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "field of another class");
    FieldInfo f;
    f.name = std::move(key);
    f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      // The cast goes down to T first and then up to C, so C may also be a base of T that is
      // unrelated to Component. The component must really be a T, as static_cast does not check.
      FieldCodec<M>::Read(static_cast<C&>(static_cast<T&>(c)).*member, j, ctx);
    };
    if constexpr (FieldCodecRemaps<M>::value) {
      f.remap = [member](Component& c, const std::function<Object*(Object*)>& map) {
        FieldCodec<M>::Remap(static_cast<C&>(static_cast<T&>(c)).*member, map);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C>
  ClassBuilder& Method(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>, "method of another class");
    // The argument is ignored here, so a method without parameters can be called with any
    // MethodArg.
    info_.methods.push_back({std::move(name), MethodInfo::Arg::None,
                             [method](Component& c, const MethodArg&) { (static_cast<C&>(static_cast<T&>(c)).*method)(); }});
    return *this;
  }

  template <class C, class A>
  ClassBuilder& Method(std::string name, void (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>, "method of another class");
    using Plain = std::remove_cvref_t<A>;
    MethodInfo m;
    m.name = std::move(name);
    // bool is tested first because it is also an integral type and would otherwise be recorded as
    // Int. Enums count as Int, and a const std::string& parameter as Text, since Plain drops the
    // reference and const.
    if constexpr (std::is_same_v<Plain, bool>) m.arg = MethodInfo::Arg::Bool;
    else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) m.arg = MethodInfo::Arg::Int;
    else if constexpr (std::is_floating_point_v<Plain>) m.arg = MethodInfo::Arg::Float;
    else if constexpr (std::is_pointer_v<Plain> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<Plain>>>)
      m.arg = MethodInfo::Arg::Reference;
    else if constexpr (std::is_convertible_v<std::string, Plain>) m.arg = MethodInfo::Arg::Text;
    else static_assert(sizeof(Plain) == 0, "methods called by name take no argument, or one int, float, bool, text or object/component pointer");
    // MethodArgAs converts to the parameter type at call time, so an int 3 given to a float method
    // arrives as 3.0.
    m.call = [method](Component& c, const MethodArg& arg) {
      (static_cast<C&>(static_cast<T&>(c)).*method)(MethodArgAs<Plain>(arg));
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  /// Lower runs earlier (default 0).
  ClassBuilder& Order(int order) {
    // Replaces the order BuildClassInfo copied from the base class.
    info_.executionOrder = order;
    return *this;
  }

 private:
  ClassInfo& info_;
};

/// Builds the ClassInfo of a component class (used by TARMAC_REGISTER_COMPONENT).
template <class T, class BaseT>
ClassInfo BuildClassInfo(const char* name) {
  ClassInfo info;
  info.name = name;
  if constexpr (!std::is_same_v<BaseT, Component>) {
    // Asking the base for its record builds it if needed, so the order in which classes register
    // does not matter.
    info.base = &BaseT::StaticClass();
    // A class that declares no order runs with its base: if the base has -50, so has this one.
    info.executionOrder = info.base->executionOrder;
  }
  // For an abstract class, or one without a default constructor, create stays empty and must be
  // tested before use.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.create = [] { return std::unique_ptr<Component>(new T()); };
  }
  // Copies through T's copy constructor; clone stays empty if T is abstract or cannot be copied.
  if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
    info.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
  }
  // The type of &T::OnFrame names the class that declares the hook, so it differs from the
  // Component form once T or a class between them overrides it. The same test serves all the hooks
  // below.
  info.hasPhysicsStep = !std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
  info.hasFrame = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
  info.hasLateFrame = !std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>;
  using H = ClassInfo;
  // Replaces the default of all bits set. A class overriding only OnTriggerEnter and
  // OnCollisionExit gets 1 | 16 = 17.
  info.physicsHooks =
      (std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ? 0u : H::kTriggerEnter) |
      (std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> ? 0u : H::kTriggerStay) |
      (std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)> ? 0u : H::kTriggerExit) |
      (std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(Collision&)> ? 0u : H::kCollisionEnter) |
      (std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(Collision&)> ? 0u : H::kCollisionExit) |
      (std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)> ? 0u : H::kTriggerEnter2D) |
      (std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)> ? 0u : H::kTriggerStay2D) |
      (std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D&)> ? 0u : H::kTriggerExit2D) |
      (std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(Collision2D&)> ? 0u : H::kCollisionEnter2D) |
      (std::is_same_v<decltype(&T::OnCollisionExit2D), void (Component::*)(Collision2D&)> ? 0u : H::kCollisionExit2D);
  // Runs last so Describe can override the inherited order. A class with no Describe that accepts
  // a ClassBuilder<T> keeps empty lists, and lookups by name go on to its base.
  if constexpr (requires(ClassBuilder<T>& b) { T::Describe(b); }) {
    ClassBuilder<T> builder(info);
    T::Describe(builder);
  }
  return info;
}

/// Registers the class at start-up so content can name it.
template <class T>
struct ClassRegistrar {
  ClassRegistrar() { ClassInfo::Register(T::StaticClass()); }
};

}  // namespace engine

// The extra level lets __COUNTER__ expand before ## pastes it; pasted directly, every registrar in
// one source file would get the same name.
#define TARMAC_CONCAT_INNER(a, b) a##b
#define TARMAC_CONCAT(a, b) TARMAC_CONCAT_INNER(a, b)

/// Defines the reflection of `Class` (derived from `Base`) under the content name `Name`.
#define TARMAC_REGISTER_COMPONENT_AS(Class, Base, Name)                                        \
  const ::engine::ClassInfo& Class::StaticClass() {                                             \
    static const ::engine::ClassInfo info = ::engine::BuildClassInfo<Class, Base>(Name);        \
    return info;                                                                                \
  }                                                                                             \
  const ::engine::ClassInfo& Class::classInfo() const { return StaticClass(); }                 \
  namespace {                                                                                   \
  const ::engine::ClassRegistrar<Class> TARMAC_CONCAT(tarmacRegistrar, __COUNTER__);            \
  }

/// Defines the reflection of `Class`, a direct subclass of `Base`, named as in C++.
#define TARMAC_REGISTER_COMPONENT(Class, Base) TARMAC_REGISTER_COMPONENT_AS(Class, Base, #Class)
