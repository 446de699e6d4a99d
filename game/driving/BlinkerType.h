#pragma once
#include <array>
#include <string_view>

#include "engine/content/FieldCodec.h"

namespace game {

/// The blinker side a blinker zone asks for.
enum class BlinkerType : int { LeftBlinker = 0, RightBlinker = 1 };

}  // namespace game

namespace engine {

template <>
struct EnumText<game::BlinkerType> {
  static constexpr bool defined = true;
  static constexpr std::array<std::string_view, 2> names = {"LeftBlinker", "RightBlinker"};
};

}  // namespace engine
