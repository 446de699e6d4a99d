/*
 * Adds a 3D collider to the physics world when enabled, removes it when disabled, and casts rays
 * against its current world shape. Raycast writes to hit only when it returns true.
 */
#include "engine/physics/Collider.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Collider, Component)

void Collider::Describe(ClassBuilder<Collider>& c) { c.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center); }

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::Instance().BodyOf(gameObject()); }

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const {
  if (!origin.isFinite() || !direction.isFinite()) return false;
  // Made unit length so that distance comes out in world units, whatever length the caller passed.
  const Vector3 dir = direction.normalized();
  // The negated comparison also turns away a NaN maxDistance, while infinity passes.
  if (dir == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
  float distance = 0.0f;
  Vector3 normal;
  if (!WorldShape().Raycast(origin, dir, maxDistance, distance, normal)) return false;
  hit.point = origin + dir * distance;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = const_cast<Collider*>(this);
  return true;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

}  // namespace engine
