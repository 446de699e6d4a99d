/*
 * Registers the marker component with `engine::Component` as its base.
 */
#include "game/vehicles/VehicleTypes.h"

namespace game {

TARMAC_REGISTER_COMPONENT(VehicleTypes, engine::Component)

}  // namespace game
