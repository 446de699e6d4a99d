#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// An axis-aligned box in world space, kept as centre and half size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }

  /// True when the point lies inside or on the surface.
  bool Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  /// True when the two boxes share at least a point.
  bool Intersects(const Bounds& o) const {
    const Vector3 d = center - o.center;
    return Mathf::Abs(d.x) <= extents.x + o.extents.x && Mathf::Abs(d.y) <= extents.y + o.extents.y &&
           Mathf::Abs(d.z) <= extents.z + o.extents.z;
  }
  /// Grows the box to take in `p`.
  void Encapsulate(const Vector3& p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
};

}  // namespace engine
