/*
 * Keeps one side's view of a 2D contact, with references to both colliders that are resolved at
 * each call.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Mind the order: `own` goes into otherCollider_ and `other` into collider_, and swapping two
// arguments of the same type would still compile.
Collision2D::Collision2D(Collider2D* other, Collider2D* own, Rigidbody2D* otherBody, const Vector2& relativeVelocity,
                         const Vector2& contactPoint)
    : collider_(other), otherCollider_(own), rigidbody_(otherBody), relativeVelocity_(relativeVelocity), contactPoint_(contactPoint) {}

Collider2D* Collision2D::collider() const { return collider_.get(); }

Collider2D* Collision2D::otherCollider() const { return otherCollider_.get(); }

Rigidbody2D* Collision2D::rigidbody() const { return rigidbody_.get(); }

SceneObject* Collision2D::gameObject() const {
  Collider2D* c = collider_.get();
  // The collider is read once and checked before it is dereferenced.
  return c ? &c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
  Collider2D* c = collider_.get();
  return c ? &c->transform() : nullptr;
}

}  // namespace engine
