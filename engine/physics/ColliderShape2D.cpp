/*
 * Builds boxes and circles and answers point, overlap and contact queries on them. The box queries
 * rest on two helpers: BoxClosest clamps a point within the box's own axes, and Reach measures
 * half the box's shadow on an axis. Both count on unit, perpendicular axes, which the Box factory
 * sets up.
 */
#include "engine/physics/ColliderShape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using V = Vector2;

V BoxClosest(const ColliderShape2D& box, const V& p) {
  const V d = p - box.center;
  // The dot products are the point's coordinates in the box's frame, so an inside point passes the
  // clamp unchanged. With half extents (2, 1) and no turn, an offset of (5, 0.5) becomes (2, 0.5).
  const float x = std::clamp(V::Dot(d, box.axisX), -box.halfExtents.x, box.halfExtents.x);
  const float y = std::clamp(V::Dot(d, box.axisY), -box.halfExtents.y, box.halfExtents.y);
  return box.center + box.axisX * x + box.axisY * y;
}

// Half the box's extent along a unit axis.
float Reach(const ColliderShape2D& box, const V& axis) {
  return std::fabs(V::Dot(box.axisX, axis)) * box.halfExtents.x + std::fabs(V::Dot(box.axisY, axis)) * box.halfExtents.y;
}

}  // namespace

ColliderShape2D ColliderShape2D::Box(const Vector2& center, const Vector2& axisX, const Vector2& halfExtents) {
  ColliderShape2D s;
  s.kind = Kind::Box;
  s.center = center;
  s.axisX = axisX.normalized();
  if (s.axisX == V::zero()) s.axisX = V::right();
  // A quarter turn counterclockwise: (1, 0) gives (0, 1).
  s.axisY = {-s.axisX.y, s.axisX.x};
  s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
  return s;
}

ColliderShape2D ColliderShape2D::Circle(const Vector2& center, float radius) {
  ColliderShape2D s;
  s.kind = Kind::Circle;
  s.center = center;
  s.radius = std::fabs(radius);
  return s;
}

void ColliderShape2D::Bounds(Vector2& min, Vector2& max) const {
  V e{radius, radius};
  if (kind == Kind::Box) e = {Reach(*this, V::right()), Reach(*this, V::up())};
  min = center - e;
  max = center + e;
}

bool ColliderShape2D::Contains(const Vector2& p) const {
  if (kind == Kind::Box) return (BoxClosest(*this, p) - p).sqrMagnitude() == 0.0f;
  return (p - center).sqrMagnitude() <= radius * radius;
}

Vector2 ColliderShape2D::ClosestPoint(const Vector2& p) const {
  if (kind == Kind::Box) return BoxClosest(*this, p);
  const V d = p - center;
  if (d.sqrMagnitude() <= radius * radius) return p;
  return center + d.normalized() * radius;
}

bool ColliderShape2D::Overlaps(const ColliderShape2D& o) const {
  if (kind == Kind::Circle && o.kind == Kind::Circle) {
    const float r = radius + o.radius;
    return (center - o.center).sqrMagnitude() <= r * r;
  }
  if (kind != o.kind) {
    const ColliderShape2D& box = kind == Kind::Box ? *this : o;
    const ColliderShape2D& circle = kind == Kind::Box ? o : *this;
    return (BoxClosest(box, circle.center) - circle.center).sqrMagnitude() <= circle.radius * circle.radius;
  }
  const V d = o.center - center;
  // One axis with a gap proves the boxes apart. Two unturned boxes with half extents (1, 1) reach
  // 2 together, so centres 3 apart along x fail at the first axis. The small slack absorbs
  // rounding when edges just meet.
  for (const V* axis : {&axisX, &axisY, &o.axisX, &o.axisY})
    if (std::fabs(V::Dot(d, *axis)) > Reach(*this, *axis) + Reach(o, *axis) + 1e-6f) return false;
  return true;
}

Vector2 ColliderShape2D::ContactPoint(const ColliderShape2D& a, const ColliderShape2D& b) {
  return (a.ClosestPoint(b.center) + b.ClosestPoint(a.center)) * 0.5f;
}

}  // namespace engine
