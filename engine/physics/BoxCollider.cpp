#include "engine/physics/BoxCollider.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(BoxCollider, Collider)

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) { c.Field("size", &BoxCollider::size); }

void BoxCollider::Keep(const WorldPose& pose) const {
  if (kept_ && Quaternion::Identical(pose.rotation, keptRotation_) && Vector3::Identical(pose.scale, keptScale_) &&
      Vector3::Identical(center, keptCenter_) && Vector3::Identical(size, keptSize_))
    return;
  keptShape_ = ColliderShape::Box(pose.rotation * Vector3::Scale(pose.scale, center), pose.rotation,
                                  Vector3::Scale(pose.scale, size) * 0.5f);
  // The box's size depends on the axes and half extents alone, not on where the centre is.
  keptExtents_ = keptShape_.bounds().extents;
  keptRotation_ = pose.rotation;
  keptScale_ = pose.scale;
  keptCenter_ = center;
  keptSize_ = size;
  kept_ = true;
}

ColliderShape BoxCollider::WorldShape() const {
  ColliderShape shape;
  Bounds box;
  WorldVolume(shape, box);
  return shape;
}

void BoxCollider::WorldVolume(ColliderShape& shape, Bounds& box) const {
  const WorldPose& pose = transform().worldPose();
  Keep(pose);
  shape = keptShape_;
  shape.center = shape.segmentA = shape.segmentB = pose.position + keptShape_.center;
  box.center = shape.center;
  box.extents = keptExtents_;
}

}  // namespace engine
