#include "engine/physics/CapsuleCollider.h"

#include <cstring>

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
  const auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  if (!(kept_ && Quaternion::Identical(pose.rotation, keptRotation_) && Vector3::Identical(pose.scale, keptScale_) &&
        Vector3::Identical(center, keptCenter_) && same(radius, keptRadius_) && same(height, keptHeight_) && axis == keptAxis_)) {
    const Vector3 s{Mathf::Abs(pose.scale.x), Mathf::Abs(pose.scale.y), Mathf::Abs(pose.scale.z)};
    keptR_ = radius * Mathf::Max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    keptHalf_ = Mathf::Max(0.0f, height * s[axis] * 0.5f - keptR_);
    Vector3 local;
    local[axis] = 1.0f;
    keptAlong_ = pose.rotation * local;
    keptOffset_ = pose.rotation * Vector3::Scale(pose.scale, center);
    keptRotation_ = pose.rotation;
    keptScale_ = pose.scale;
    keptCenter_ = center;
    keptRadius_ = radius;
    keptHeight_ = height;
    keptAxis_ = axis;
    kept_ = true;
  }
  const Vector3 mid = pose.position + keptOffset_;
  return ColliderShape::Capsule(mid - keptAlong_ * keptHalf_, mid + keptAlong_ * keptHalf_, keptR_);
}

}  // namespace engine
