#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// A 2D collider's area in the world's x-y plane at one moment: an oriented box or a circle.
/// Boxes are tested with the separating axis test over their four edge normals.
struct ColliderShape2D {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Circle;
  Vector2 center;
  /// The box's own unit axes in the plane.
  Vector2 axisX = Vector2::right();
  Vector2 axisY = Vector2::up();
  Vector2 halfExtents;
  float radius = 0.0f;

  static ColliderShape2D Box(const Vector2& center, const Vector2& axisX, const Vector2& halfExtents);
  static ColliderShape2D Circle(const Vector2& center, float radius);

  /// Corners of the axis-aligned box around the area.
  void Bounds(Vector2& min, Vector2& max) const;
  bool Contains(const Vector2& p) const;
  /// The point of the area nearest to `p` (`p` itself when it is inside).
  Vector2 ClosestPoint(const Vector2& p) const;
  bool Overlaps(const ColliderShape2D& other) const;
  /// Halfway between each area's point nearest to the other's centre.
  static Vector2 ContactPoint(const ColliderShape2D& a, const ColliderShape2D& b);
};

}  // namespace engine
