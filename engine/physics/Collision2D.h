#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

/// What one side of a 2D collision hears about the other. The references read null once their
/// target is destroyed.
class Collision2D {
 public:
  Collision2D(Collider2D* other, Collider2D* own, Rigidbody2D* otherBody, const Vector2& relativeVelocity,
              const Vector2& contactPoint);

  /// The other side's collider.
  Collider2D* collider() const;
  /// This side's own collider.
  Collider2D* otherCollider() const;
  Rigidbody2D* rigidbody() const;
  SceneObject* gameObject() const;
  Transform* transform() const;
  /// The other side's velocity as seen from this side (other minus own), over the last step.
  const Vector2& relativeVelocity() const { return relativeVelocity_; }
  const Vector2& contactPoint() const { return contactPoint_; }

 private:
  Ref<Collider2D> collider_;
  Ref<Collider2D> otherCollider_;
  Ref<Rigidbody2D> rigidbody_;
  Vector2 relativeVelocity_;
  Vector2 contactPoint_;
};

}  // namespace engine
