/*
 * Keeps a capsule's turned offset, axis, radius and half core length, and derives both the world
 * shape and the bounding box from them. Position is added afterwards, so a capsule that only moves
 * never goes through Renew again.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(CapsuleCollider, Collider)

void CapsuleCollider::Describe(ClassBuilder<CapsuleCollider>& c) {
  c.Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height).Field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::Renew(const WorldPose& pose) const {
  int axis = direction;
  if (axis < 0 || axis > 2) {
    if (!warned_)
      Log::Warning("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                   " is not 0, 1 or 2; the y axis is used");
    warned_ = true;
    axis = 1;
  }
  const Vector3 s{Mathf::Abs(pose.scale.x), Mathf::Abs(pose.scale.y), Mathf::Abs(pose.scale.z)};
  keptR_ = radius * Mathf::Max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // The round ends take up keptR_ on each side: radius 0.5 and height 2 at scale 1 leave 0.5. A
  // height below the diameter clamps to 0, which makes the capsule a sphere.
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
  // The raw value, not the corrected axis: Keep compares it with direction, so storing 1 for a
  // direction of 7 would cause a renewal at every call.
  keptDirection_ = direction;
  kept_ = true;
}

void CapsuleCollider::Core(Vector3& a, Vector3& b) const {
  const WorldPose& pose = transform().worldPose();
  Keep(pose);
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
  const WorldPose& pose = transform().worldPose();
  Keep(pose);
  // What ColliderShape::bounds makes of the capsule WorldShape gives, from the ends Core works
  // out: the same float operations, each axis in a lane of its own (the fourth is left out).
  using Lanes = float __attribute__((vector_size(16)));
  const auto lanes = [](const Vector3& v) { return Lanes{v.x, v.y, v.z, 0.0f}; };
  const Lanes mid = lanes(pose.position) + lanes(keptOffset_);
  const Lanes along = lanes(keptAlong_) * keptHalf_;
  const Lanes a = mid - along, b = mid + along;
  // Matches the absolute radius that ColliderShape::Capsule stores; a negative one would shrink
  // the box here.
  const float r = std::fabs(keptR_);
  const Lanes min = (a < b ? a : b) - r, max = (a > b ? a : b) + r;
  const Lanes centre = (min + max) * 0.5f, extents = (max - min) * 0.5f;
  return {{centre[0], centre[1], centre[2]}, {extents[0], extents[1], extents[2]}};
}

}  // namespace engine
