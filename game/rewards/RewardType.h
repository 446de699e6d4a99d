#pragma once
#include <array>
#include <string_view>

#include "engine/content/FieldCodec.h"

namespace game::Whirlo {

/// What a slice of the spin wheel pays; stored as its number.
enum class RewardType { Coin = 0, Ticket = 1, Car = 2, Tire = 3 };

}  // namespace game::Whirlo

template <>
struct engine::EnumText<game::Whirlo::RewardType> {
  static constexpr bool defined = true;
  static constexpr std::array<std::string_view, 4> names = {"Coin", "Ticket", "Car", "Tire"};
};
