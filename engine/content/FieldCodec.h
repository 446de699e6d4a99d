#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/LoadContext.h"
#include "engine/content/Resource.h"
#include "engine/content/Resources.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Names of an enumeration's values in content, index = value. Specialise it to let content
/// write the names; without it content writes the numbers.
template <class E>
struct EnumText {
  static constexpr bool defined = false;
};

/// Reads a plain record type of designers' values (one with a static Describe(StructBuilder&)).
template <class S>
class StructBuilder;

/// Reads one designers' value from JSON into a field of type T; reports what it cannot read.
template <class T, class Enable = void>
struct FieldCodec {
  static_assert(sizeof(T) == 0, "no content reader for this field type");
};

/// Whether a field type holds references that Instantiate must point at the copies.
template <class T>
struct FieldCodecRemaps : std::false_type {};

namespace detail {
void ReadBinding(SignalBinding& out, const nlohmann::json& j, LoadContext& ctx);
std::string JsonKind(const nlohmann::json& j);
/// "<value> is outside the field's range <lo>..<hi>".
std::string OutOfRange(const nlohmann::json& j, const std::string& lo, const std::string& hi);
/// A bound written short ("%g"); the text is made whole here, not by joining a sign to it,
/// which GCC 12's string code misreads as an overlapping copy in optimised builds.
inline std::string BoundText(double bound) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", bound);
  return text;
}
bool ReadColorText(std::string_view text, Color& out);
/// Splits "@path#Class" into path and class; false when it is no reference.
bool SplitReference(std::string_view text, std::string& path, std::string& cls);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Read(bool& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = j.get<long long>() != 0;
    else ctx.Error("expected true or false, found " + detail::JsonKind(j));
  }
};

/// Whole numbers must fit their field's type: a fraction or a value outside it fails the load.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& out, const nlohmann::json& j, LoadContext& ctx) { Parse(out, j, ctx); }
  /// Reads into `out` and says whether it could; what it cannot read is reported.
  static bool Parse(T& out, const nlohmann::json& j, LoadContext& ctx) {
    using Limits = std::numeric_limits<T>;
    bool fits = false;
    if (j.is_number_unsigned()) {
      fits = std::in_range<T>(j.get<std::uint64_t>());
      if (fits) out = static_cast<T>(j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
      fits = std::in_range<T>(j.get<std::int64_t>());
      if (fits) out = static_cast<T>(j.get<std::int64_t>());
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
      // Powers of two are exact in a double, so the bounds are too.
      const double d = j.get<double>(), top = std::ldexp(1.0, Limits::digits);
      fits = d < top && d >= (Limits::is_signed ? -top : 0.0);
      if (fits) out = static_cast<T>(d);
    } else {
      ctx.Error("expected a whole number, found " + detail::JsonKind(j));
      return false;
    }
    if (!fits) ctx.Error(detail::OutOfRange(j, std::to_string(Limits::min()), std::to_string(Limits::max())));
    return fits;
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(T& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) return ctx.Error("expected a number, found " + detail::JsonKind(j));
    const double d = j.get<double>();
    constexpr double top = static_cast<double>(std::numeric_limits<T>::max());
    if (std::abs(d) > top) return ctx.Error(detail::OutOfRange(j, detail::BoundText(-top), detail::BoundText(top)));
    out = static_cast<T>(d);
  }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(E& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
      std::underlying_type_t<E> value{};
      if (FieldCodec<std::underlying_type_t<E>>::Parse(value, j, ctx)) out = static_cast<E>(value);
      return;
    }
    if constexpr (EnumText<E>::defined) {
      if (j.is_string()) {
        const auto& names = EnumText<E>::names;
        for (std::size_t i = 0; i < names.size(); ++i)
          if (names[i] == j.get<std::string>()) {
            out = static_cast<E>(i);
            return;
          }
        ctx.Error("unknown value \"" + j.get<std::string>() + "\"");
        return;
      }
    }
    ctx.Error("expected an enumeration value, found " + detail::JsonKind(j));
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) out = j.get<std::string>();
    else ctx.Error("expected a text, found " + detail::JsonKind(j));
  }
};

template <>
struct FieldCodec<Vector2> {
  static void Read(Vector2& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
      out = Vector2{j[0].get<float>(), j[1].get<float>()};
    else ctx.Error("expected [x, y]");
  }
};

template <>
struct FieldCodec<Vector3> {
  static void Read(Vector3& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
      out = Vector3{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    else ctx.Error("expected [x, y, z]");
  }
};

/// Rotations are written as Euler degrees [x, y, z] (or a quaternion [x, y, z, w]).
template <>
struct FieldCodec<Quaternion> {
  static void Read(Quaternion& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
      out = Quaternion::Euler(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    else if (j.is_array() && j.size() == 4 && j[0].is_number() && j[1].is_number() && j[2].is_number() && j[3].is_number())
      out = Quaternion{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()}.normalized();
    else ctx.Error("expected Euler angles [x, y, z]");
  }
};

/// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with channels 0..1.
template <>
struct FieldCodec<Color> {
  static void Read(Color& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) {
      if (!detail::ReadColorText(j.get<std::string>(), out)) ctx.Error("bad colour \"" + j.get<std::string>() + "\"");
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
      float c[4] = {0, 0, 0, 1};
      for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.Error("expected colour channels as numbers");
        c[i] = j[i].get<float>();
      }
      out = Color{c[0], c[1], c[2], c[3]};
    } else {
      ctx.Error("expected a colour");
    }
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Error("expected a list, found " + detail::JsonKind(j));
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(out[i], j[i], ctx);
  }
  static void Remap(std::vector<T>& v, const std::function<Object*(Object*)>& map) {
    if constexpr (FieldCodecRemaps<T>::value)
      for (auto& e : v) FieldCodec<T>::Remap(e, map);
  }
};
template <class T>
struct FieldCodecRemaps<std::vector<T>> : FieldCodecRemaps<T> {};

/// "@path" names an object, "@path#Class" a component on it; null or "" is no reference.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      out.reset();
      return;
    }
    std::string path, cls;
    if (!j.is_string() || !detail::SplitReference(j.get<std::string>(), path, cls))
      return ctx.Error("expected a reference \"@path\" or \"@path#Class\"");
    Ref<T>* target = &out;
    LoadContext* context = &ctx;
    std::string text = j.get<std::string>();
    ctx.Defer([target, context, path, cls, text] {
      SceneObject* obj = context->ResolveObject(path);
      if (!obj) return context->Error("reference " + text + ": no object at that path");
      if constexpr (std::is_same_v<T, SceneObject>) {
        *target = obj;
      } else if constexpr (std::is_same_v<T, Transform>) {
        *target = &obj->transform();
      } else if constexpr (std::is_same_v<T, Object>) {
        if (cls.empty()) *target = obj;
        else if (Component* c = obj->GetComponentByClass(cls)) *target = c;
        else context->Error("reference " + text + ": no component " + cls + " there");
      } else {
        T* found = nullptr;
        if (cls.empty()) found = obj->GetComponent<T>();
        else found = dynamic_cast<T*>(obj->GetComponentByClass(cls));
        if (!found) return context->Error("reference " + text + ": no component of the field's type there");
        *target = found;
      }
    });
  }
  static void Remap(Ref<T>& r, const std::function<Object*(Object*)>& map) {
    if (T* t = r.get()) r = static_cast<T*>(map(t));
  }
};
template <class T>
struct FieldCodecRemaps<Ref<T>> : std::true_type {};

/// "res:Path/Name" names a resource under content/resources.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Resource, T>>> {
  static void Read(std::shared_ptr<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      out.reset();
      return;
    }
    if (!j.is_string() || j.get<std::string>().rfind("res:", 0) != 0)
      return ctx.Error("expected a resource \"res:Path/Name\"");
    std::string error;
    out = Resources::Load<T>(j.get<std::string>().substr(4), &error);
    if (!out) ctx.Error(error);
  }
};

/// A list of bindings [{ "target": "@path#Class", "method": "Name", "arg": value }].
template <class... Args>
struct FieldCodec<Signal<Args...>> {
  static void Read(Signal<Args...>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Error("expected a list of bindings");
    out.bindings.clear();
    out.bindings.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) detail::ReadBinding(out.bindings[i], j[i], ctx);
  }
  static void Remap(Signal<Args...>& s, const std::function<Object*(Object*)>& map) {
    for (auto& b : s.bindings) {
      if (Object* t = b.target.get()) b.target = map(t);
      if (auto* arg = std::get_if<Ref<Object>>(&b.arg))
        if (Object* o = arg->get()) *arg = map(o);
    }
  }
};
template <class... Args>
struct FieldCodecRemaps<Signal<Args...>> : std::true_type {};

/// Plain records with a static Describe(StructBuilder<S>&).
template <class S>
struct FieldCodec<S, std::enable_if_t<std::is_class_v<S> && requires(StructBuilder<S>& b) { S::Describe(b); }>> {
  static void Read(S& out, const nlohmann::json& j, LoadContext& ctx) { StructBuilder<S>::Read(out, j, ctx); }
  static void Remap(S& out, const std::function<Object*(Object*)>& map) { StructBuilder<S>::Remap(out, map); }
};
template <class S>
  requires requires(StructBuilder<S>& b) { S::Describe(b); }
struct FieldCodecRemaps<S> : std::true_type {};

}  // namespace engine

#include "engine/content/StructBuilder.h"
