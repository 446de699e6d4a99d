#pragma once
#include <array>
#include <string_view>

#include "engine/content/FieldCodec.h"

namespace engine {

/// How a curve answers before its first key or after its last: hold the end value, repeat
/// the curve, or run it back and forth.
enum class WrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

template <>
struct EnumText<WrapMode> {
  static constexpr bool defined = true;
  static constexpr std::array<std::string_view, 3> names = {"Clamp", "Loop", "PingPong"};
};

}  // namespace engine
