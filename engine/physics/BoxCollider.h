#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` (in the object's own space) around `center`, turned with the object.
class BoxCollider : public Collider {
  TARMAC_COMPONENT(BoxCollider)
 public:
  Vector3 size = Vector3::one();

  ColliderShape WorldShape() const override;
  Bounds bounds() const override;
  static void Describe(ClassBuilder<BoxCollider>& c);

 private:
  /// Brings the kept shape up to date for this pose; asked at every step, so the check is inline.
  void Keep(const WorldPose& pose) const {
    if (!(kept_ && Quaternion::Identical(pose.rotation, keptRotation_) && Vector3::Identical(pose.scale, keptScale_) &&
          Vector3::Identical(center, keptCenter_) && Vector3::Identical(size, keptSize_)))
      Renew(pose);
  }
  /// Works the kept shape out anew for this pose.
  void Renew(const WorldPose& pose) const;

  // The shape last worked out, with its centre at the turned offset of `center` from the
  // object, the half size of the box around it, and the world rotation and scale, `center` and
  // `size` it came from: a box moved without turning has only its centre worked out anew. What
  // a step reads of them lies together, right after `size`, so that it spans as few cache
  // lines as it can: the check first, then the box's size, then the shape (its centre first).
  mutable bool kept_ = false;
  mutable Quaternion keptRotation_;
  mutable Vector3 keptScale_;
  mutable Vector3 keptCenter_;
  mutable Vector3 keptSize_;
  mutable Vector3 keptExtents_;
  mutable ColliderShape keptShape_;
};

}  // namespace engine
