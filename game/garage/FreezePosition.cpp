/*
 * Records a pose in OnStart and lets Pin put drifted axes back each frame, writing to the
 * transform only where a compared value differs.
 */
#include "game/garage/FreezePosition.h"

namespace game {

TARMAC_REGISTER_COMPONENT(FreezePosition, engine::Component)

void FreezePosition::Describe(engine::ClassBuilder<FreezePosition>& c) {
  c.Field("freezePositionX", &FreezePosition::freezePositionX)
      .Field("freezeRotationY", &FreezePosition::freezeRotationY)
      .Field("startPosition", &FreezePosition::startPosition)
      .Field("startRotation", &FreezePosition::startRotation);
}

void FreezePosition::OnStart() {
  startPosition = transform().position();
  startRotation = transform().rotation();
  freezePositionX = true;
  freezeRotationY = true;
}

void FreezePosition::OnFrame() { Pin(transform()); }

void FreezePosition::Pin(engine::Transform& t) const {
  engine::Vector3 p = t.position();
  if (p.z != startPosition.z) {
    p.z = startPosition.z;
    t.SetPosition(p);
  }
  if (freezePositionX && p.x != startPosition.x) {
    p.x = startPosition.x;
    t.SetPosition(p);
  }
  // The test compares the quaternion's y component, while the rewrite works in Euler angles: a
  // vehicle now at (2, 31, 1) with a recorded yaw of 30 is set to (2, 30, 1).
  if (freezeRotationY && t.rotation().y != startRotation.y) {
    const engine::Vector3 now = t.eulerAngles();
    t.SetRotation(engine::Quaternion::Euler(now.x, startRotation.eulerAngles().y, now.z));
  }
}

}  // namespace game
