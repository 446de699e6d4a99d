#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle of `size` (in the object's own space) around `offset`, turned with the object.
class BoxCollider2D : public Collider2D {
  TARMAC_COMPONENT(BoxCollider2D)
 public:
  Vector2 size = Vector2::one();

  ColliderShape2D WorldShape() const override;
  static void Describe(ClassBuilder<BoxCollider2D>& c);
};

}  // namespace engine
