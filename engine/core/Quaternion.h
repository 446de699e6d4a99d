#pragma once

#include <cmath>
#include <cstring>

#include "engine/core/Vector3.h"

namespace engine {

/// A rotation as a unit quaternion. A default-constructed quaternion is the identity. Euler
/// angles are degrees with yaw about y applied outermost: Euler(x, y, z) = Ry(y) * Rx(x) * Rz(z),
/// so a vector is rolled about z first, then pitched about x, then turned about y. `a * b`
/// rotates by b first, then by a. Equality is exact per component; compare rotations with Angle.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  /// Euler(x, 0, 0), bit for bit, without the work of the two zero angles: a wheel's roll.
  static Quaternion EulerX(float x);
  /// The Euler angles of this rotation, each in [0, 360); pitch is taken within +-90 degrees
  /// (stored as 270..360 for negative pitch), and at straight up or down the roll is folded into yaw.
  Vector3 eulerAngles() const;
  /// Rotation by `degrees` about `axis` (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  /// Rotation whose forward (+z) points along `forward` and whose up is as close to `upwards` as
  /// it can be. A zero forward gives identity; an up parallel to forward falls back to the
  /// shortest turn from +z.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
  /// Shortest rotation taking direction `from` to direction `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  /// Composition (rhs applied first), renormalised so chains of products do not drift.
  Quaternion operator*(const Quaternion& r) const {
    return Quaternion{w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                      w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z}
        .normalized();
  }
  /// `v` rotated by this rotation.
  Vector3 operator*(const Vector3& v) const {
    const Vector3 axis{x, y, z};
    const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * w + Vector3::Cross(axis, t);
  }
  constexpr bool operator==(const Quaternion& o) const = default;
  /// True when no component is NaN or infinite.
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }
  /// Bit-for-bit equality (it tells -0 from +0): whether a result kept for one rotation serves
  /// another exactly.
  static bool Identical(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  static Quaternion Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n < 1e-12f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
  }
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// Angle in degrees (0..180) of the rotation that takes a to b.
  static float Angle(const Quaternion& a, const Quaternion& b);
  /// Spherical interpolation along the shorter arc, t clamped to 0..1.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  /// Normalised linear interpolation along the shorter arc, t clamped to 0..1 (cheaper than Slerp).
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  /// Turns from `from` toward `to` by at most maxDegreesDelta, without passing it.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

  /// Unit length version; identity for a (near) zero quaternion.
  Quaternion normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-6f) return identity();
    return {x / n, y / n, z / n, w / n};
  }
  void Normalize() { *this = normalized(); }
};

}  // namespace engine
