#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` (in the object's own space) around `center`, turned with the object.
class BoxCollider : public Collider {
  TARMAC_COMPONENT(BoxCollider)
 public:
  Vector3 size = Vector3::one();

  ColliderShape WorldShape() const override;
  static void Describe(ClassBuilder<BoxCollider>& c);
};

}  // namespace engine
