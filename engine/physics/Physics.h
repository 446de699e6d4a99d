#pragma once
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Queries of the 3D physics world and its settings. Queries read the colliders where their
/// transforms stand at the moment of the call, so they see moves made since the last step.
class Physics {
 public:
  /// Acceleration of non-kinematic bodies that use gravity, world units per second squared.
  static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
  /// A layer mask with every layer in it.
  static constexpr int kAllLayers = -1;

  /// The nearest collider on a layer of `layerMask` that a ray from `origin` along `direction`
  /// meets within `maxDistance`. Colliders the ray starts inside are not hit; triggers are hit
  /// unless `hitTriggers` is false. A zero direction hits nothing.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = kAllLayers, bool hitTriggers = true);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int layerMask = kAllLayers, bool hitTriggers = true);
  /// The colliders on a layer of `layerMask` that share a point with the ball, in the order they
  /// were enabled.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                              bool hitTriggers = true);
};

}  // namespace engine
