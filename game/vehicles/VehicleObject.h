#pragma once
#include <string>

#include "game/vehicles/VehicleType.h"

namespace game {

/// One owned-vehicle slot as held in memory: which catalogue template it is and the name it was
/// bought under. Its position in `OwnedVehicles::vehicles` is the slot.
struct VehicleObject {
  /// Position of the template in the catalogue array of `type`; -1 when the store holds none.
  int index = -1;
  /// The name given at purchase; kept for the player's records, nothing looks it up.
  std::string name;
  /// Which catalogue array `index` refers to.
  VehicleType type = VehicleType::Truck;
};

}  // namespace game
