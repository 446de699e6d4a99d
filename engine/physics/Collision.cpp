/*
 * Keeps one side's view of a 3D contact and looks up the other side through references at each
 * call.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collision::Collision(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity, const Vector3& contactPoint)
    : collider_(other), rigidbody_(otherBody), relativeVelocity_(relativeVelocity), contactPoint_(contactPoint) {}

Collider* Collision::collider() const { return collider_.get(); }

Rigidbody* Collision::rigidbody() const { return rigidbody_.get(); }

SceneObject* Collision::gameObject() const {
  // The object and transform are reached through the collider, so both lookups give null once the
  // collider is gone.
  Collider* c = collider_.get();
  return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  Collider* c = collider_.get();
  return c ? &c->transform() : nullptr;
}

}  // namespace engine
