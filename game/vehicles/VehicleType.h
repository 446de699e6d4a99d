#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/content/FieldCodec.h"

namespace game {

/// The kinds of vehicle of the catalogue; stored and written in content by name.
enum class VehicleType { Truck = 0, ATV = 1, SxS = 2, Crawler = 3, Muscle = 4, SemiTruck = 5 };

}  // namespace game

template <>
struct engine::EnumText<game::VehicleType> {
  static constexpr bool defined = true;
  static constexpr std::array<std::string_view, 6> names = {"Truck", "ATV", "SxS", "Crawler", "Muscle", "SemiTruck"};
};

namespace game {

/// Reads a stored type name: only the six names exactly as written (case-sensitive, no numbers,
/// no spaces). False, and `type` untouched, for any other text.
inline bool TryParseVehicleType(std::string_view text, VehicleType& type) {
  const auto& names = engine::EnumText<VehicleType>::names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) {
      type = static_cast<VehicleType>(i);
      return true;
    }
  return false;
}

}  // namespace game
