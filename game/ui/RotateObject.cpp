/*
 * Each frame turns the object by speed times the frame time: 50 at 0.02 s is 1 degree.
 */
#include "game/ui/RotateObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

TARMAC_REGISTER_COMPONENT(RotateObject, engine::Component)

void RotateObject::Describe(engine::ClassBuilder<RotateObject>&) {}

void RotateObject::OnFrame() { transform().Rotate({1.0f, 0.0f, 0.0f}, speed * engine::Time::deltaTime()); }

}  // namespace game
