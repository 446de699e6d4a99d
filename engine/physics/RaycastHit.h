#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Where a ray met a collider. It may be kept: the collider reads null once destroyed.
struct RaycastHit {
  Vector3 point;
  /// The surface's outward unit normal at `point`.
  Vector3 normal;
  float distance = 0.0f;
  Ref<Collider> collider;

  /// The hit collider's transform (nullptr when none or destroyed).
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
