/*
 * Builds a circle from the flattened pose; the larger absolute scale sets its radius, so 0.5 at
 * scales 2 and -3 gives 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(CircleCollider2D, Collider2D)

void CircleCollider2D::Describe(ClassBuilder<CircleCollider2D>& c) { c.Field("radius", &CircleCollider2D::radius); }

ColliderShape2D CircleCollider2D::WorldShape() const {
  Vector2 center, axisX, scale;
  Flatten(center, axisX, scale);
  return ColliderShape2D::Circle(center, radius * Mathf::Max(scale.x, scale.y));
}

}  // namespace engine
