#pragma once

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

/// An object's world position, rotation and (lossy) scale, worked out in one walk down from its
/// root, which is what the colliders need each step.
struct WorldPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();

  static WorldPose Of(const Transform& t) {
    const Transform* chain[32];
    int depth = 0;
    for (const Transform* p = &t; p && depth < 32; p = p->parent()) chain[depth++] = p;
    if (depth == 32) return {t.position(), t.rotation(), t.lossyScale()};  // deeper than scenes go
    const Transform& root = *chain[depth - 1];
    WorldPose pose{root.localPosition(), root.localRotation(), root.localScale()};
    for (int i = depth - 2; i >= 0; --i) {
      const Transform& local = *chain[i];
      pose.position = pose.position + pose.rotation * Vector3::Scale(pose.scale, local.localPosition());
      pose.rotation = pose.rotation * local.localRotation();
      pose.scale = Vector3::Scale(pose.scale, local.localScale());
    }
    return pose;
  }

  /// A point of the object's own space in world space.
  Vector3 Point(const Vector3& local) const { return position + rotation * Vector3::Scale(scale, local); }
};

}  // namespace engine
