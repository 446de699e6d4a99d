/*
 * Registers the component and describes its one field, the angle, to the engine.
 */
#include "game/garage/CameraRotation.h"

namespace game {

TARMAC_REGISTER_COMPONENT(CameraRotation, engine::Component)

void CameraRotation::Describe(engine::ClassBuilder<CameraRotation>& c) { c.Field("angle", &CameraRotation::angle); }

}  // namespace game
