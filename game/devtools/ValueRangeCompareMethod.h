/*
 * Defines the choice of test for a ValueRange and gives the engine a text name for each choice
 * through EnumText.
 */
#pragma once
#include <array>
#include <string_view>

#include "engine/content/FieldCodec.h"

namespace game {

/// Which test a ValueRange makes.
enum class ValueRangeCompareMethod : int { ValueInsideRange = 0, ValueOutsideRange = 1, ExactValue = 2 };

}  // namespace game

namespace engine {

template <>
struct EnumText<game::ValueRangeCompareMethod> {
  static constexpr bool defined = true;
  // The order follows the enumerators' values, 0 to 2; a new enumerator needs its name at the
  // matching index and a larger array size.
  static constexpr std::array<std::string_view, 3> names = {"ValueInsideRange", "ValueOutsideRange", "ExactValue"};
};

}  // namespace engine
