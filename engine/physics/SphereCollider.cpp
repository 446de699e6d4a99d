/*
 * Turns the collider's local center and radius into a world-space sphere, using the transform's
 * world pose.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(SphereCollider, Collider)

void SphereCollider::Describe(ClassBuilder<SphereCollider>& c) { c.Field("radius", &SphereCollider::radius); }

ColliderShape SphereCollider::WorldShape() const {
  const WorldPose& pose = transform().worldPose();
  // Absolute values keep a mirrored axis from shrinking the ball: scale (1, -3, 2) turns radius
  // 0.5 into 1.5.
  const float s = Mathf::Max(Mathf::Abs(pose.scale.x), Mathf::Max(Mathf::Abs(pose.scale.y), Mathf::Abs(pose.scale.z)));
  return ColliderShape::Sphere(pose.Point(center), radius * s);
}

}  // namespace engine
