#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle of `radius` around `offset`; the larger of the x and y scales scales the radius.
class CircleCollider2D : public Collider2D {
  TARMAC_COMPONENT(CircleCollider2D)
 public:
  float radius = 0.5f;

  ColliderShape2D WorldShape() const override;
  static void Describe(ClassBuilder<CircleCollider2D>& c);
};

}  // namespace engine
