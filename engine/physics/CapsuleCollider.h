#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center` along one of the object's own axes (`direction` 0 x, 1 y, 2 z):
/// `height` is its full length with the round ends. The scale along that axis scales the
/// height, the larger of the other two the radius.
class CapsuleCollider : public Collider {
  TARMAC_COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderShape WorldShape() const override;
  static void Describe(ClassBuilder<CapsuleCollider>& c);

 private:
  mutable bool warned_ = false;
};

}  // namespace engine
