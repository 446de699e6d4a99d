/*
 * Places the camera behind the player's vehicle from its flattened heading, so the car's own pitch
 * and roll do not tilt the view.
 */
#include "game/driving/RaceCamera.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "game/driving/VehicleSpawner.h"

namespace game {

TARMAC_REGISTER_COMPONENT(RaceCamera, engine::Component)

void RaceCamera::Describe(engine::ClassBuilder<RaceCamera>& c) {
  c.Field("distance", &RaceCamera::distance).Field("height", &RaceCamera::height).Field("pitch", &RaceCamera::pitch);
}

void RaceCamera::OnLateFrame() {
  const engine::SceneObject* player = VehicleSpawner::instance ? VehicleSpawner::instance->player.get() : nullptr;
  if (!player) return;
  const engine::Transform& car = player->transform();
  engine::Vector3 heading = car.forward();
  heading.y = 0.0f;
  // A vehicle pointing straight up or down has no usable heading, so world forward stands in
  // before the normalizing.
  if (heading.magnitude() < 1e-4f) heading = engine::Vector3::forward();
  heading.Normalize();
  // Yaw is measured from +z towards +x: a heading along +x gives 90 degrees.
  const float yaw = std::atan2(heading.x, heading.z) * engine::Mathf::Rad2Deg;
  transform().SetPositionAndRotation(car.position() - heading * distance + engine::Vector3::up() * height,
                                     engine::Quaternion::Euler(pitch, yaw, 0.0f));
}

}  // namespace game
