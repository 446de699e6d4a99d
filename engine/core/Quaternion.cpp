#include "engine/core/Quaternion.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

// Degrees wrapped into [0, 360) after rounding to float (359.99999 would otherwise become 360).
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

// Sine and cosine by their series about 0, for |r| <= pi/4, where the terms left out are below
// a unit of the last place.
double SineNearZero(double r) {
  const double r2 = r * r;
  return r + r * r2 *
                 (-1.0 / 6 +
                  r2 * (1.0 / 120 +
                        r2 * (-1.0 / 5040 +
                              r2 * (1.0 / 362880 +
                                    r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800 + r2 * (-1.0 / 1307674368000)))))));
}
double CosineNearZero(double r) {
  const double r2 = r * r;
  return 1.0 + r2 * (-1.0 / 2 +
                     r2 * (1.0 / 24 +
                           r2 * (-1.0 / 720 +
                                 r2 * (1.0 / 40320 +
                                       r2 * (-1.0 / 3628800 +
                                             r2 * (1.0 / 479001600 + r2 * (-1.0 / 87178291200 +
                                                                           r2 * (1.0 / 20922789888000))))))));
}

// A double whose bits below a float's precision lie this many units or fewer from the halfway
// point could round to the other float than the library's sine, a few units off either way.
constexpr std::uint64_t kHalfwaySlack = 256;

/// `v` (of float range) rounds to one float whatever its last kHalfwaySlack units.
bool ClearOfHalfway(double v) {
  constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
  constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;
  return ((std::bit_cast<std::uint64_t>(v) & kBelowFloat) - (kHalfway - kHalfwaySlack)) > 2 * kHalfwaySlack;
}

/// The sine and cosine of `half`, the half angle of `degrees`, from the series, for degrees in
/// [2^-60, 360): true when both are sure to round to the floats the library's values round to.
/// A rotation about one axis alone takes nothing else of them (the other terms are signed zeros
/// and ones), so its floats are the library's; checked for every float of that range.
bool SeriesHalfSines(float degrees, double half, double& sine, double& cosine) {
  if (!(degrees >= 0x1p-60f && degrees < 360.0f)) return false;
  // pi / 2 as a double and the rest; taking the first off, once or twice, is exact at these angles.
  constexpr double kHalfPi = 0x1.921fb54442d18p0, kHalfPiRest = 0x1.1a62633145c07p-54;
  // Reduced by 0, 1 or 2 quarter turns in one line of work, as the angles come in no order and a
  // branch for each range was guessed wrong: taking off +0 leaves the angle as it is, and twice a
  // double is exact.
  const double quarters = static_cast<double>(half >= kHalfPi / 2) + static_cast<double>(half >= kHalfPi * 1.5);
  const double r = (half - quarters * kHalfPi) - quarters * kHalfPiRest;
  const double s = SineNearZero(r), c = CosineNearZero(r);
  const bool one = quarters == 1.0, none = quarters == 0.0;
  sine = one ? c : (none ? s : -s);
  cosine = one ? -s : (none ? c : -c);
  return ClearOfHalfway(sine) && ClearOfHalfway(cosine);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // Half angles in double so whole-degree inputs come back exactly from eulerAngles().
  const double hx = x * (std::numbers::pi / 360.0);
  const double hy = y * (std::numbers::pi / 360.0);
  const double hz = z * (std::numbers::pi / 360.0);
  // The sine and cosine of a zero angle are exactly itself and 1: most rotations leave two of
  // the three angles at zero, and the calls are the costly part. With a single angle left, the
  // series serves where its floats are sure.
  const bool alone = (hx != 0.0) + (hy != 0.0) + (hz != 0.0) == 1;
  auto sines = [alone](float degrees, double h, double& s, double& c) {
    s = h;
    c = 1.0;
    if (h == 0.0 || (alone && SeriesHalfSines(degrees, h, s, c))) return;
    s = std::sin(h);
    c = std::cos(h);
  };
  double sx, cx, sy, cy, sz, cz;
  sines(x, hx, sx, cx);
  sines(y, hy, sy, cy);
  sines(z, hz, sz, cz);
  // qy * qx * qz expanded.
  return Quaternion{static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
                    static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)}
      .normalized();
}

Quaternion Quaternion::EulerX(float x) {
  const double hx = x * (std::numbers::pi / 360.0);
  double sx, cx;
  if (!SeriesHalfSines(x, hx, sx, cx)) return Euler(x, 0.0f, 0.0f);
  // What Euler's sums make of it with the other sines +0 and cosines 1: the sine (positive
  // here) and cosine themselves, and for y and z zeros of the cosine's sign.
  const float zero = std::signbit(cx) ? -0.0f : 0.0f;
  const float s = static_cast<float>(sx), c = static_cast<float>(cx);
  // Its normalising: the zeros add +0 to the squared length and stay zeros of their sign; the
  // length is about 1.
  const float n = std::sqrt(s * s + c * c);
  return Quaternion{s / n, zero, zero, c / n};
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // The rotation matrix entries that Ry * Rx * Rz leaves recoverable.
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m01 = 2.0 * (qx * qy - qw * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double cosPitch = std::hypot(m10, m11);
  double pitch, yaw, roll;
  // Near straight up or down yaw and roll turn about the same axis; float noise would split
  // them arbitrarily, so the roll is folded into the yaw.
  if (cosPitch < 5e-4) {
    pitch = m12 < 0.0 ? 90.0 : -90.0;
    yaw = (m12 < 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00)) * (180.0 / std::numbers::pi);
    roll = 0.0;
  } else {
    pitch = std::atan2(-m12, cosPitch) * (180.0 / std::numbers::pi);
    yaw = std::atan2(m02, m22) * (180.0 / std::numbers::pi);
    roll = std::atan2(m10, m11) * (180.0 / std::numbers::pi);
  }
  return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 n = axis.normalized();
  if (n == Vector3::zero()) return identity();
  const double half = degrees * (std::numbers::pi / 360.0);
  const float s = static_cast<float>(std::sin(half));
  return Quaternion{n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))}.normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  const Vector3 r = Vector3::Cross(upwards, f).normalized();
  if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
  const Vector3 u = Vector3::Cross(f, r);
  // Matrix with columns r, u, f to quaternion, branching on the largest diagonal term.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  if (d <= -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis at right angles to them.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // Half-angle from the relative rotation via atan2: accurate for small and large angles alike.
  const Quaternion r = Inverse(a) * b;
  const float vector = Vector3{r.x, r.y, r.z}.magnitude();
  return 2.0f * std::atan2(vector, std::fabs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float d = Dot(a, b);
  if (d < 0.0f) {
    end = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {
    // Nearly the same rotation: the arc is flat enough for a normalised lerp.
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb}
      .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float wa = 1.0f - t;
  const float wb = t * sign;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || maxDegreesDelta >= angle) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace engine
