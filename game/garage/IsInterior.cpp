/*
 * Registers a marker component that has no fields to describe.
 */
#include "game/garage/IsInterior.h"

namespace game {

TARMAC_REGISTER_COMPONENT(IsInterior, engine::Component)

void IsInterior::Describe(engine::ClassBuilder<IsInterior>&) {}

}  // namespace game
