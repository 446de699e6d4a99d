/*
 * Builds the box's world shape from the flattened pose, with half sizes from absolute scales: size
 * 2 at scale -3 gives 3.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(BoxCollider2D, Collider2D)

void BoxCollider2D::Describe(ClassBuilder<BoxCollider2D>& c) { c.Field("size", &BoxCollider2D::size); }

ColliderShape2D BoxCollider2D::WorldShape() const {
  Vector2 center, axisX, scale;
  Flatten(center, axisX, scale);
  return ColliderShape2D::Box(center, axisX, {size.x * scale.x * 0.5f, size.y * scale.y * 0.5f});
}

}  // namespace engine
