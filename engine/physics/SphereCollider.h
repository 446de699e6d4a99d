#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball of `radius` around `center`; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
  TARMAC_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;

  ColliderShape WorldShape() const override;
  static void Describe(ClassBuilder<SphereCollider>& c);
};

}  // namespace engine
