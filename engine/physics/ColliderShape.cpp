/*
 * Builds world-space boxes, spheres and capsules and answers bounds, containment, closest-point,
 * overlap and ray queries on them. Spheres and capsules share one treatment, a core segment with a
 * radius, where a sphere's two ends coincide; boxes use a centre, three axes and half extents. The
 * factories store absolute sizes, which the queries rely on. Overlaps and Raycast choose their
 * method by the kinds involved.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using V = Vector3;

// Below this a squared length, denominator or direction component counts as zero and is not
// divided by; as a squared length it means a segment shorter than 0.001.
constexpr float kParallel = 1e-6f;

// Component by index without Vector3's checked operator[] (hot in the box tests).
inline float At(const V& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

V ClosestOnSegment(const V& a, const V& b, const V& p) {
  const V ab = b - a;
  const float len2 = V::Dot(ab, ab);
  // A segment too short to divide by counts as the single point a.
  if (len2 < kParallel) return a;
  const float t = std::clamp(V::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Squared distance between segments p1q1 and p2q2.
float SegmentSegmentSq(const V& p1, const V& q1, const V& p2, const V& q2) {
  const V d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = V::Dot(d1, d1), e = V::Dot(d2, d2), f = V::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kParallel && e <= kParallel) return V::Dot(r, r);
  if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = V::Dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = V::Dot(d1, d2);
      const float denom = a * e - b * b;
      // The nearest point between the infinite lines, clamped to the first segment. Parallel lines
      // have no single answer, so s starts at 0 and t is fitted to it.
      s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is clamped to an end, the earlier s no longer matches it and is worked out again as
      // the point nearest to that end.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const V c1 = p1 + d1 * s, c2 = p2 + d2 * t;
  return (c1 - c2).sqrMagnitude();
}

// Measures the offset along each box axis and clamps it to the half extent, so a coordinate
// already within the box is kept. std::clamp needs -h <= h, which holds because Box stores
// absolute half extents.
V BoxClosest(const ColliderShape& box, const V& p) {
  const V d = p - box.center;
  V out = box.center;
  for (int i = 0; i < 3; ++i) {
    const float h = At(box.halfExtents, i);
    out += box.axes[i] * std::clamp(V::Dot(d, box.axes[i]), -h, h);
  }
  return out;
}

float BoxPointSq(const ColliderShape& box, const V& p) { return (p - BoxClosest(box, p)).sqrMagnitude(); }

// Smallest squared distance from the box to segment ab, searched until it is known to be below
// `limitSq` or the search has converged.
float BoxSegmentSq(const ColliderShape& box, const V& a, const V& b, float limitSq) {
  auto f = [&](float t) { return BoxPointSq(box, a + (b - a) * t); };
  // The search below only closes in on the ends without sampling them, so both are measured here
  // first.
  float best = std::min(f(0.0f), f(1.0f));
  if (best <= limitSq || (b - a).sqrMagnitude() < kParallel) return best;
  constexpr float kGolden = 0.61803398875f;
  float lo = 0.0f, hi = 1.0f;
  // The distance to a convex shape has a single valley along a segment, so golden-section search
  // can home in on it. The first samples are at 0.382 and 0.618; if the first is no larger, the
  // range becomes 0 to 0.618, 0.382 is reused as x2, and only 0.236 is new.
  float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  for (int i = 0; i < 32 && std::min(f1, f2) > limitSq; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = f(x2);
    }
  }
  return std::min(best, std::min(f1, f2));
}

// Separating axis test: the boxes are apart when their projections leave a gap along one of 15
// directions, namely three face normals of each box and nine cross products of their edges.
// Touching counts as overlap.
bool BoxBox(const ColliderShape& a, const ColliderShape& b) {
  constexpr float kEps = 1e-5f;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = V::Dot(a.axes[i], b.axes[j]);
      // Edges that are nearly parallel have a cross product near zero, where rounding could invent
      // a gap; the margin widens the projected sizes slightly to prevent that.
      absR[i][j] = std::fabs(r[i][j]) + kEps;
    }
  const V d = b.center - a.center;
  const float t[3] = {V::Dot(d, a.axes[0]), V::Dot(d, a.axes[1]), V::Dot(d, a.axes[2])};
  const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
  for (int i = 0; i < 3; ++i) {
    const float ra = ea[i];
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float rb = eb[j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The direction is the cross product of a's axis i and b's axis j, left unnormalized: both
      // sides of the comparison scale with its length, so the result is unaffected.
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// Ray against a sphere from outside it; t >= 0 of the entry.
bool RaySphere(const V& origin, const V& dir, const V& center, float radius, float& t) {
  // Solves t*t + 2*b*t + c = 0, which needs a unit dir. From 5 units before the centre of a sphere
  // of radius 2, b is -5, c is 21 and disc is 4, so t is 3. Positive c and b together mean the
  // origin is outside and the ray is heading away.
  const V m = origin - center;
  const float b = V::Dot(m, dir);
  const float c = V::Dot(m, m) - radius * radius;
  if (c > 0.0f && b > 0.0f) return false;
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

}  // namespace

ColliderShape ColliderShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
  ColliderShape s;
  s.kind = Kind::Box;
  s.center = center;
  // The columns of the rotation matrix.
  const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
  // Needs a unit quaternion; the axes are then unit length and perpendicular, as the projections
  // by dot product assume.
  s.axes[0] = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
  s.axes[1] = {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
  s.axes[2] = {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
  s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  s.segmentA = s.segmentB = center;
  return s;
}

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius) {
  ColliderShape s;
  s.kind = Kind::Sphere;
  s.center = s.segmentA = s.segmentB = center;
  s.radius = std::fabs(radius);
  return s;
}

ColliderShape ColliderShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
  ColliderShape s;
  s.kind = Kind::Capsule;
  s.center = (a + b) * 0.5f;
  s.segmentA = a;
  s.segmentB = b;
  s.radius = std::fabs(radius);
  return s;
}

Bounds ColliderShape::bounds() const {
  if (kind == Kind::Box) {
    // Adds up how far each box axis extends along one world axis, which gives the farthest corner.
    // Half extents of 1 turned 45 degrees about z reach about 1.414 in x and y.
    auto reach = [this](float a0, float a1, float a2) {
      return std::fabs(a0) * halfExtents.x + std::fabs(a1) * halfExtents.y + std::fabs(a2) * halfExtents.z;
    };
    return {center, {reach(axes[0].x, axes[1].x, axes[2].x), reach(axes[0].y, axes[1].y, axes[2].y),
                     reach(axes[0].z, axes[1].z, axes[2].z)}};
  }
  const V r{radius, radius, radius};
  return Bounds::FromMinMax(V::Min(segmentA, segmentB) - r, V::Max(segmentA, segmentB) + r);
}

bool ColliderShape::Contains(const Vector3& p) const {
  if (kind == Kind::Box) return BoxPointSq(*this, p) == 0.0f;
  return (p - ClosestOnSegment(segmentA, segmentB, p)).sqrMagnitude() <= radius * radius;
}

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
  if (kind == Kind::Box) return BoxClosest(*this, p);
  const V core = ClosestOnSegment(segmentA, segmentB, p);
  const V out = p - core;
  // Past this check out is longer than the radius, so it cannot be zero when normalized.
  if (out.sqrMagnitude() <= radius * radius) return p;
  return core + out.normalized() * radius;
}

bool ColliderShape::Overlaps(const ColliderShape& o) const {
  const bool boxA = kind == Kind::Box, boxB = o.kind == Kind::Box;
  if (boxA && boxB) return BoxBox(*this, o);
  if (!boxA && !boxB) {
    const float r = radius + o.radius;
    return SegmentSegmentSq(segmentA, segmentB, o.segmentA, o.segmentB) <= r * r;
  }
  const ColliderShape& box = boxA ? *this : o;
  const ColliderShape& round = boxA ? o : *this;
  const float r2 = round.radius * round.radius;
  if (round.kind == Kind::Sphere) return BoxPointSq(box, round.center) <= r2;
  // Passing r2 as the limit lets the search stop as soon as overlap is certain.
  return BoxSegmentSq(box, round.segmentA, round.segmentB, r2) <= r2;
}

bool ColliderShape::Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, float& distance,
                            Vector3& normal) const {
  // A ray that starts inside reports no hit, so the code below can assume an outside origin, as
  // RaySphere does.
  if (Contains(origin)) return false;
  if (kind == Kind::Box) {
    const V m = origin - center;
    // Each axis narrows tMin..tMax to the stretch where the ray lies between that pair of faces;
    // an empty range means a miss.
    float tMin = 0.0f, tMax = maxDistance;
    int entry = -1;
    float entrySign = 1.0f;
    for (int i = 0; i < 3; ++i) {
      const float o = V::Dot(m, axes[i]);
      const float d = V::Dot(dir, axes[i]);
      const float h = At(halfExtents, i);
      // Running parallel to these faces, the ray never crosses them, so it must already lie
      // between them.
      if (std::fabs(d) < kParallel) {
        if (std::fabs(o) > h) return false;
        continue;
      }
      float t1 = (-h - o) / d, t2 = (h - o) / d;
      float sign = -1.0f;  // entering through the negative face
      if (t1 > t2) {
        std::swap(t1, t2);
        sign = 1.0f;
      }
      // The face entered last supplies the normal. The first axis that is not parallel is recorded
      // even if t1 is not positive, so entry is set before any later axis is compared.
      if (t1 > tMin || entry < 0) {
        if (t1 > tMin) tMin = t1;
        entry = i;
        entrySign = sign;
      }
      tMax = std::min(tMax, t2);
      if (tMin > tMax) return false;
    }
    if (entry < 0) return false;
    distance = tMin;
    normal = axes[entry] * entrySign;
    return true;
  }
  float best = maxDistance;
  bool hit = false;
  V bestNormal;
  // Keeps the nearest hit so far; because best starts at maxDistance, anything farther is dropped.
  auto consider = [&](float t, const V& n) {
    if (t <= best) {
      best = t;
      bestNormal = n;
      hit = true;
    }
  };
  // The end spheres cover the caps, and for a sphere both ends give the same result.
  for (const V* end : {&segmentA, &segmentB}) {
    float t;
    if (RaySphere(origin, dir, *end, radius, t)) consider(t, (origin + dir * t - *end).normalized());
  }
  const V ab = segmentB - segmentA;
  const float len2 = V::Dot(ab, ab);
  if (len2 >= kParallel) {
    const V m = origin - segmentA;
    // Removing the parts along the core turns the side of the capsule into a circle in the plane
    // across it, leaving a quadratic in t.
    const V dPerp = dir - ab * (V::Dot(dir, ab) / len2);
    const V mPerp = m - ab * (V::Dot(m, ab) / len2);
    const float a = V::Dot(dPerp, dPerp);
    const float b = V::Dot(mPerp, dPerp);
    const float c = V::Dot(mPerp, mPerp) - radius * radius;
    const float disc = b * b - a * c;
    // A tiny a means the ray runs along the core, where only the end spheres can be entered.
    if (a >= kParallel && disc >= 0.0f) {
      const float t = (-b - std::sqrt(disc)) / a;
      const V p = origin + dir * t;
      const float s = V::Dot(p - segmentA, ab) / len2;
      // The quadratic describes an endless cylinder; s keeps only the part between the two ends.
      if (t >= 0.0f && s >= 0.0f && s <= 1.0f) consider(t, (p - (segmentA + ab * s)).normalized());
    }
  }
  if (!hit) return false;
  distance = best;
  normal = bestNormal;
  return true;
}

Vector3 ColliderShape::ContactPoint(const ColliderShape& a, const ColliderShape& b) {
  // An estimate halfway between the point of each shape nearest the other's centre: spheres of
  // radius 1 at x 0 and 1.5 give 1 and 0.5, hence 0.75.
  return (a.ClosestPoint(b.center) + b.ClosestPoint(a.center)) * 0.5f;
}

}  // namespace engine
