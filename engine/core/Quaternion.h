#pragma once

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
  Quaternion operator*(const Quaternion& rhs) const;
  /// `v` rotated by this rotation.
  Vector3 operator*(const Vector3& v) const;
  constexpr bool operator==(const Quaternion& o) const = default;

  static Quaternion Inverse(const Quaternion& q);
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
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
};

}  // namespace engine
