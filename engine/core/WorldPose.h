#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

/// An object's world position, rotation and (lossy) scale, worked out in one walk down from its
/// root (Transform::worldPose), which is what the colliders need each step.
struct WorldPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();

  /// A point of the object's own space in world space.
  Vector3 Point(const Vector3& local) const { return position + rotation * Vector3::Scale(scale, local); }
};

}  // namespace engine
