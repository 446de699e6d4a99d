#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

/// A collider's volume in world space at one moment: an oriented box, a sphere or a capsule.
/// Spheres and capsules are kept alike as a core segment swept by a radius (a sphere's segment
/// is a point), so every round pair reduces to a segment distance. Box pairs use the separating
/// axis test over the 15 axes of two oriented boxes; a box against a capsule finds the segment's
/// nearest point by a golden-section search of the (convex) distance along the segment, which is
/// exact to well under a millimetre for the sizes a scene has.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Sphere;
  Vector3 center;
  /// The box's own unit axes in world space.
  Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 halfExtents;
  /// Sphere and capsule radius.
  float radius = 0.0f;
  /// Ends of the capsule's core segment (both the centre for a sphere).
  Vector3 segmentA;
  Vector3 segmentB;

  static ColliderShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
  static ColliderShape Sphere(const Vector3& center, float radius);
  static ColliderShape Capsule(const Vector3& a, const Vector3& b, float radius);

  Bounds bounds() const;
  /// True when the point lies inside or on the surface.
  bool Contains(const Vector3& p) const;
  /// The point of the volume nearest to `p` (`p` itself when it is inside).
  Vector3 ClosestPoint(const Vector3& p) const;
  /// True when the two volumes share at least a point.
  bool Overlaps(const ColliderShape& other) const;
  /// The first crossing of the surface by a ray with a unit direction, within maxDistance. A ray
  /// that starts inside the volume does not hit it.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance, Vector3& normal) const;
  /// An approximate point where two overlapping volumes touch: halfway between each one's point
  /// nearest to the other's centre.
  static Vector3 ContactPoint(const ColliderShape& a, const ColliderShape& b);
};

}  // namespace engine
