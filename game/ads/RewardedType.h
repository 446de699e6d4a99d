#pragma once
#include <array>
#include <string_view>

#include "engine/content/FieldCodec.h"

namespace game {

/// What the rewarded video in progress pays for.
enum class RewardedType : int { InGarage = 0, DoubleCoins = 1, DoubleGold = 2, DoubleXP = 3 };

}  // namespace game

namespace engine {

template <>
struct EnumText<game::RewardedType> {
  static constexpr bool defined = true;
  static constexpr std::array<std::string_view, 4> names = {"InGarage", "DoubleCoins", "DoubleGold", "DoubleXP"};
};

}  // namespace engine
