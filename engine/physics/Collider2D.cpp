/*
 * Adds a 2D collider to its physics world when enabled and removes it when disabled. Flatten
 * reduces the world pose to the plane values that subclasses build their shapes from.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Collider2D, Component)

void Collider2D::Describe(ClassBuilder<Collider2D>& c) {
  c.Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return PhysicsWorld2D::Instance().BodyOf(gameObject()); }

void Collider2D::OnEnable() { PhysicsWorld2D::Current().Add(*this); }

void Collider2D::OnDisable() { PhysicsWorld2D::Instance().Remove(*this); }

void Collider2D::Flatten(Vector2& center, Vector2& axisX, Vector2& scale) const {
  const WorldPose& pose = transform().worldPose();
  // The offset sits at z 0 in the object's space and goes through the full 3D pose before being
  // flattened.
  center = Vector2::FromVector3(pose.Point({offset.x, offset.y, 0.0f}));
  axisX = Vector2::FromVector3(pose.rotation * Vector3::right());
  scale = {Mathf::Abs(pose.scale.x), Mathf::Abs(pose.scale.y)};
}

}  // namespace engine
