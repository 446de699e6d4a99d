#include "engine/physics/BoxCollider.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(BoxCollider, Collider)

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) { c.Field("size", &BoxCollider::size); }

ColliderShape BoxCollider::WorldShape() const {
  const WorldPose& pose = transform().worldPose();
  if (!(kept_ && Quaternion::Identical(pose.rotation, keptRotation_) && Vector3::Identical(pose.scale, keptScale_) &&
        Vector3::Identical(center, keptCenter_) && Vector3::Identical(size, keptSize_))) {
    keptShape_ = ColliderShape::Box(pose.rotation * Vector3::Scale(pose.scale, center), pose.rotation,
                                    Vector3::Scale(pose.scale, size) * 0.5f);
    keptRotation_ = pose.rotation;
    keptScale_ = pose.scale;
    keptCenter_ = center;
    keptSize_ = size;
    kept_ = true;
  }
  ColliderShape shape = keptShape_;
  shape.center = shape.segmentA = shape.segmentB = pose.position + keptShape_.center;
  return shape;
}

}  // namespace engine
