/*
 * Steers the orbit camera from outside: Click chooses a yaw and OnFrame eases towards it, while
 * the zoom methods change only the rig's distance limits and leave the movement to the rig's own
 * clamping and smoothing. The starting limits are recorded in OnStart, and zoom requests before
 * that are ignored. Delayed calls by method name set the minimum again, so those names must stay
 * registered in Describe.
 */
#include "game/garage/PositionCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

TARMAC_REGISTER_COMPONENT(PositionCamera, engine::Component)

void PositionCamera::Describe(engine::ClassBuilder<PositionCamera>& c) {
  c.Field("_uoc", &PositionCamera::uoc)
      .Field("setStartPosition", &PositionCamera::setStartPosition)
      .Field("startAngle", &PositionCamera::startAngle)
      .Method("Click", &PositionCamera::Click)
      .Method("ZoomReset", &PositionCamera::ZoomReset)
      .Method("CorrectTempMinDistance", &PositionCamera::CorrectTempMinDistance)
      .Method("CorrectMinDistance", &PositionCamera::CorrectMinDistance);
}

void PositionCamera::OnStart() {
  if (uoc) {
    startMinDistance = uoc->minDistance;
    startMaxDistance = uoc->maxDistance;
  }
  initialized = true;
}

void PositionCamera::OnEnable() {
  if (setStartPosition) Click(startAngle);
}

// When the yaw already equals the target, direction and canRotate stay as they were.
void PositionCamera::Click(int angle) {
  targetAngle = static_cast<float>(angle);
  if (!uoc) return;
  const float yaw = uoc->transform().eulerAngles().y;
  if (targetAngle < yaw) {
    direction = -1;
    canRotate = true;
  } else if (targetAngle > yaw) {
    direction = 1;
    canRotate = true;
  }
}

void PositionCamera::OnFrame() {
  if (!canRotate || direction == 0 || !uoc) return;
  engine::Transform& camera = uoc->transform();
  const engine::Vector3 now = camera.eulerAngles();
  to = {now.x, targetAngle, now.z};
  // Interpolation only approaches the target, so the last degree is closed by setting the angle
  // outright, which ends the turn. From 340 to 120 with a frame of 0.02 s the factor is 0.14 and
  // the first step reaches 309.2.
  if (engine::Vector3::Distance(now, to) > 1.0f) {
    camera.SetEulerAngles(engine::Vector3::Lerp(now, to, engine::Time::deltaTime() * kRotationSpeed));
  } else {
    transform().SetEulerAngles(to);
    canRotate = false;
  }
}

void PositionCamera::ZoomIn(float minDistance, float maxDistance) {
  if (!initialized || !uoc) return;
  if (minDistance == 0.0f) minDistance = startMinDistance;
  tempMin = minDistance;
  uoc->minDistance = minDistance;
  uoc->maxDistance = maxDistance;
  Invoke("CorrectTempMinDistance", 1.0f);
}

void PositionCamera::ZoomReset() {
  if (!initialized || !uoc) return;
  // Both limits take the same value, so the range shrinks to one point and the rig has to glide
  // there. With start limits 5 and 25 it is [25, 25] until the delayed call reopens it.
  uoc->minDistance = startMaxDistance;
  uoc->maxDistance = startMaxDistance;
  Invoke("CorrectMinDistance", 1.0f);
}

void PositionCamera::CorrectTempMinDistance() {
  if (uoc) uoc->minDistance = tempMin;
}

void PositionCamera::CorrectMinDistance() {
  if (uoc) uoc->minDistance = startMinDistance;
}

}  // namespace game
