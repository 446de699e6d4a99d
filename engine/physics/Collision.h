#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

/// What one side of a collision hears about the other. The references read null once their
/// target is destroyed.
class Collision {
 public:
  Collision(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity, const Vector3& contactPoint);

  /// The other side's collider.
  Collider* collider() const;
  /// The other side's rigidbody (nullptr when it has none).
  Rigidbody* rigidbody() const;
  /// The other collider's object.
  SceneObject* gameObject() const;
  Transform* transform() const;
  /// The other side's velocity as seen from this side (other minus own), over the last step.
  const Vector3& relativeVelocity() const { return relativeVelocity_; }
  /// An approximate world point where the two volumes touch.
  const Vector3& contactPoint() const { return contactPoint_; }

 private:
  Ref<Collider> collider_;
  Ref<Rigidbody> rigidbody_;
  Vector3 relativeVelocity_;
  Vector3 contactPoint_;
};

}  // namespace engine
