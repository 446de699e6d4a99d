#include "engine/physics/BoxCollider.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(BoxCollider, Collider)

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) { c.Field("size", &BoxCollider::size); }

ColliderShape BoxCollider::WorldShape() const {
  const WorldPose& pose = transform().worldPose();
  return ColliderShape::Box(pose.Point(center), pose.rotation, Vector3::Scale(pose.scale, size) * 0.5f);
}

}  // namespace engine
