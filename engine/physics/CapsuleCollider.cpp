#include "engine/physics/CapsuleCollider.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(CapsuleCollider, Collider)

void CapsuleCollider::Describe(ClassBuilder<CapsuleCollider>& c) {
  c.Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height).Field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::WorldShape() const {
  const WorldPose& pose = transform().worldPose();
  int axis = direction;
  if (axis < 0 || axis > 2) {
    if (!warned_)
      Log::Warning("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                   " is not 0, 1 or 2; the y axis is used");
    warned_ = true;
    axis = 1;
  }
  const Vector3 s{Mathf::Abs(pose.scale.x), Mathf::Abs(pose.scale.y), Mathf::Abs(pose.scale.z)};
  const float r = radius * Mathf::Max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float half = Mathf::Max(0.0f, height * s[axis] * 0.5f - r);
  Vector3 local;
  local[axis] = 1.0f;
  const Vector3 along = pose.rotation * local;
  const Vector3 mid = pose.Point(center);
  return ColliderShape::Capsule(mid - along * half, mid + along * half, r);
}

}  // namespace engine
