/*
 * Shifts its object every frame by a fixed velocity times the frame time.
 */
#include "game/driving/Movement.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Time.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Movement, engine::Component)

void Movement::Describe(engine::ClassBuilder<Movement>& c) { c.Field("nMovement", &Movement::nMovement); }

void Movement::OnStart() { nMovement = engine::Vector3{3.0f, 3.0f, 3.0f}; }

// A frame of 0.02 s moves the object by 0.06 on each axis.
void Movement::OnFrame() { transform().Translate(nMovement * engine::Time::deltaTime()); }

}  // namespace game
