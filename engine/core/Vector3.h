#pragma once
#include <cmath>
#include <cstring>

#include "engine/core/Mathf.h"

namespace engine {

/// A point or direction in space: y up, z forward, x right (left-handed). Equality is exact;
/// use `Approximately` where rounding is expected.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  /// Bit-for-bit equality (it tells -0 from +0): whether a result kept for one vector serves
  /// another exactly.
  static bool Identical(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  /// Components by index 0..2; an index outside that range is logged and reads z.
  float& operator[](int index);
  float operator[](int index) const;

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
  constexpr Vector3 operator/(float f) const { return {x / f, y / f, z / f}; }
  friend constexpr Vector3 operator*(float f, const Vector3& v) { return v * f; }
  constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float f) { return *this = *this * f; }
  constexpr Vector3& operator/=(float f) { return *this = *this / f; }
  constexpr bool operator==(const Vector3& o) const = default;
  /// True when no component is NaN or infinite.
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Unit length in the same direction; zero for vectors too short to have one.
  Vector3 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
  }
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  /// Steps toward target by at most maxDistanceDelta without passing it.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float distance = to.magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + to / distance * maxDistanceDelta;
  }
  /// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
  static float Angle(const Vector3& from, const Vector3& to) {
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
  }
  /// Angle from `from` to `to`, positive when Cross(from, to) lies on axis' side (turning forward
  /// to right about up is +90).
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  /// Component of v along normal (zero for a zero normal).
  static Vector3 Project(const Vector3& v, const Vector3& normal) {
    const float sqr = normal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    return normal * (Dot(v, normal) / sqr);
  }
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
  /// v shortened to maxLength when it is longer.
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
  }
  /// The vector form of Mathf::SmoothDamp: never overshoots target, maxSpeed caps the speed.
  static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed = Mathf::Infinity, float deltaTime = Time::deltaTime());
  /// Equal within eps in distance; meant for tests and tolerance checks.
  static bool Approximately(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    return (a - b).sqrMagnitude() <= eps * eps;
  }
};

}  // namespace engine
