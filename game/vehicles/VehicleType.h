#pragma once
#include <array>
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
