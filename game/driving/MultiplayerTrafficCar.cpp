/*
 * Moves a traffic car straight ahead by setting its position, with speed scaled by the step time,
 * and spins its wheels for show only; wheel angle and driving speed are independent.
 */
#include "game/driving/MultiplayerTrafficCar.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerTrafficCar, engine::Component)

void MultiplayerTrafficCar::Describe(engine::ClassBuilder<MultiplayerTrafficCar>& c) {
  c.Field("speed", &MultiplayerTrafficCar::speed).Field("wheelModels", &MultiplayerTrafficCar::wheelModels);
}

void MultiplayerTrafficCar::OnPhysicsStep() {
  const float dt = engine::Time::deltaTime();
  engine::Transform& t = transform();
  t.SetPosition(t.position() + t.forward() * (speed * dt));
  // The models share one running angle: at a step of 0.02 s each adds 4 degrees, so four wheels
  // advance it by 16.
  for (const auto& wheel : wheelModels) {
    // Kept within a turn so the angle keeps its precision over a long race.
    wheelRotation = engine::Mathf::Repeat(wheelRotation + kWheelTurnRate * dt, 360.0f);
    if (wheel) wheel->SetLocalRotation(engine::Quaternion::Euler(wheelRotation, 0.0f, 0.0f));
  }
}

}  // namespace game
