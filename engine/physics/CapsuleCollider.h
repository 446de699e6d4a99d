#pragma once

#include <cstring>

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center` along one of the object's own axes (`direction` 0 x, 1 y, 2 z):
/// `height` is its full length with the round ends. The scale along that axis scales the
/// height, the larger of the other two the radius.
class CapsuleCollider : public Collider {
  TARMAC_COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderShape WorldShape() const override;
  Bounds bounds() const override;
  static void Describe(ClassBuilder<CapsuleCollider>& c);

 private:
  /// Brings the kept offset, axis, radius and half core for this pose up to date; asked at every
  /// step, so the check is inline.
  void Keep(const WorldPose& pose) const {
    const auto same = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (!(kept_ && Quaternion::Identical(pose.rotation, keptRotation_) && Vector3::Identical(pose.scale, keptScale_) &&
          Vector3::Identical(center, keptCenter_) && same(radius, keptRadius_) && same(height, keptHeight_) &&
          direction == keptDirection_))
      Renew(pose);
  }
  /// Works the kept values out anew for this pose (and warns once of a direction out of range).
  void Renew(const WorldPose& pose) const;
  /// The ends of the core segment as the transform stands now (the radius is then keptR_).
  void Core(Vector3& a, Vector3& b) const;

  mutable bool warned_ = false;
  // The turned offset of `center`, the turned unit axis, the radius and half the core's length
  // last worked out, and the world rotation and scale and designers' values they came from.
  mutable bool kept_ = false;
  mutable Quaternion keptRotation_;
  mutable Vector3 keptScale_;
  mutable Vector3 keptCenter_;
  mutable float keptRadius_ = 0.0f;
  mutable float keptHeight_ = 0.0f;
  mutable int keptDirection_ = 1;
  mutable Vector3 keptOffset_;
  mutable Vector3 keptAlong_;
  mutable float keptR_ = 0.0f;
  mutable float keptHalf_ = 0.0f;
};

}  // namespace engine
