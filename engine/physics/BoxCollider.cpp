/*
 * Turns a box's pose into a world shape or a bounding box, redoing the rotation work only when
 * rotation, scale, center or size differ from the kept copies. Both queries call Keep first and
 * then add the pose's position.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(BoxCollider, Collider)

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) { c.Field("size", &BoxCollider::size); }

void BoxCollider::Renew(const WorldPose& pose) const {
  // Built without pose.position, so a pure move leaves it valid; a size of 2 at scale 3 gives a
  // half extent of 3.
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
  const WorldPose& pose = transform().worldPose();
  Keep(pose);
  ColliderShape shape = keptShape_;
  shape.center = shape.segmentA = shape.segmentB = pose.position + keptShape_.center;
  return shape;
}

Bounds BoxCollider::bounds() const {
  const WorldPose& pose = transform().worldPose();
  Keep(pose);
  return {pose.position + keptShape_.center, keptExtents_};
}

}  // namespace engine
