#pragma once
#include <array>
#include <string_view>

#include "engine/content/FieldCodec.h"

namespace game {

/// Which parking sensor of the vehicle a sensor zone counts; a collider counts when its tag is
/// the value's name.
enum class ParkingZoneType : int { Default = 0, FrontParkingZone = 1, RearParkingZone = 2 };

}  // namespace game

namespace engine {

template <>
struct EnumText<game::ParkingZoneType> {
  static constexpr bool defined = true;
  static constexpr std::array<std::string_view, 3> names = {"Default", "FrontParkingZone", "RearParkingZone"};
};

}  // namespace engine
