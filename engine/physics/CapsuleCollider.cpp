#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <cstring>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(CapsuleCollider, Collider)

void CapsuleCollider::Describe(ClassBuilder<CapsuleCollider>& c) {
  c.Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height).Field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::Core(Vector3& a, Vector3& b) const {
  const WorldPose& pose = transform().worldPose();
  int axis = direction;
  if (axis < 0 || axis > 2) {
    if (!warned_)
      Log::Warning("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                   " is not 0, 1 or 2; the y axis is used");
    warned_ = true;
    axis = 1;
  }
  const auto same = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };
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
  a = mid - keptAlong_ * keptHalf_;
  b = mid + keptAlong_ * keptHalf_;
}

ColliderShape CapsuleCollider::WorldShape() const {
  Vector3 a, b;
  Core(a, b);
  return ColliderShape::Capsule(a, b, keptR_);
}

Bounds CapsuleCollider::bounds() const {
  Vector3 a, b;
  Core(a, b);
  // What ColliderShape::bounds makes of the capsule WorldShape gives.
  const float radius = std::fabs(keptR_);
  const Vector3 r{radius, radius, radius};
  return Bounds::FromMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
}

}  // namespace engine
