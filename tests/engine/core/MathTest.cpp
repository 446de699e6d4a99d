/*
 * Pins down the numeric behaviour of the engine's rotations, vectors, scalar helpers and colours,
 * including what they return for degenerate input. Most tests walk a table of inputs and expected
 * results, so a new case is usually one more row. Where rounding is expected the checks use a
 * tolerance, and where a fast path must match a reference they compare bits. The damping tests
 * instead feed each step's output into the next and check conditions along the way. Angles are in
 * degrees throughout, and the helpers lean on each other: rotation checks use the vector and
 * scalar functions tested further down.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace {

using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The arguments are expanded again in the failure message, so they must have no side effects. A
// braced value such as Vector3{0, 4, 0} needs its own parentheses, because the preprocessor would
// split it at the commas.
#define EXPECT_VEC_NEAR(actual, expected, eps)                                                     \
  EXPECT_TRUE(Vector3::Approximately((actual), (expected), (eps)))                                 \
      << "actual (" << (actual).x << ", " << (actual).y << ", " << (actual).z << ") expected (" \
      << (expected).x << ", " << (expected).y << ", " << (expected).z << ")"

// ---------------------------------------------------------------- Quaternion

struct EulerCase {
  // Degrees passed to Euler, which may be negative or beyond a full turn. The other field holds
  // the angles expected back, each from 0 up to but not including 360.
  Vector3 in;
  Vector3 out;
};

TEST(Quaternion, EulerRoundTripsIntoZeroTo360) {
  // Negative angles come back a turn higher (-10 as 350) and whole turns drop out (720 as 0, 370
  // as 10). At pitch 90 only yaw minus roll is left, so 30 and 20 give yaw 10; at pitch 270 it is
  // their sum, 50.
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{360, 720, 370}, {0, 0, 10}},
      {{0, -90, 0}, {0, 270, 0}},
      {{45, 180, 270}, {45, 180, 270}},
      {{89, 10, 20}, {89, 10, 20}},
      {{300, 359.5f, 0.5f}, {300, 359.5f, 0.5f}},
      // Pitch past 90 is the same rotation as a smaller pitch seen from the other side.
      {{120, 0, 0}, {60, 180, 180}},
      // Straight down and straight up: roll folds into yaw.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{270, 30, 20}, {270, 50, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The upper bound is strict: an angle that rounds up to a full turn has to be reported as 0,
      // not 360.
      EXPECT_LT(e[i], 360.0f);
      // Compared round the circle, because 359.9999 is a good answer where 0 is expected but a
      // plain difference would be almost 360.
      EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0.0f, 2e-3f) << "component " << i << " = " << e[i];
    }
    // Independent of the table: whatever angles came back, they must rebuild the same rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(c.in)), 0.05f);
  }
}

// Euler with the library's sine and cosine for every angle, zero or not.
Quaternion LibraryEuler(float x, float y, float z) {
  // Degrees to half angles in radians: pi / 180 for the unit, halved because a quaternion stores
  // the sine and cosine of half the turn. 90 degrees becomes pi / 4.
  const double hx = x * (std::numbers::pi / 360.0), hy = y * (std::numbers::pi / 360.0),
               hz = z * (std::numbers::pi / 360.0);
  const double sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy), sz = std::sin(hz),
               cz = std::cos(hz);
  // The product yaw * pitch * roll written out. The sums stay in double and are narrowed once at
  // the end, so the bits depend on this order of work. With y and z zero it reduces to (sx, 0, 0,
  // cx).
  return Quaternion{static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
                    static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)}
      .normalized();
}

TEST(Quaternion, EulerAboutOneAxisGivesTheLibrarysBits) {
  // Spread over every binade below a turn, and the closest floats around each eighth of a turn,
  // where the half angle's sine or cosine comes near 0 or 1 or changes its way of reduction.
  std::vector<float> angles;
  // Bit patterns of positive floats are in the same order as their values, so stepping the integer
  // walks from 0 through the subnormals up to 360, with about 2,000 samples in each power of two.
  // The odd stride keeps the low mantissa bits changing. This makes some 277,000 angles, so a
  // smaller stride costs time quickly.
  for (std::uint32_t bits = 0; bits < std::bit_cast<std::uint32_t>(360.0f); bits += 4093)
    angles.push_back(std::bit_cast<float>(bits));
  for (int eighth = 1; eighth <= 8; ++eighth) {
    // Two cursors start on the multiple of 45 and move apart one float at a time, giving the 64
    // nearest neighbours on each side. The exact multiple is added after the loop.
    float down = 45.0f * eighth, up = down;
    for (int i = 0; i < 64; ++i) {
      angles.push_back(down = std::nextafter(down, 0.0f));
      // Above the last multiple lies more than a full turn, so only the lower neighbours of 360
      // are taken.
      if (eighth < 8) angles.push_back(up = std::nextafter(up, 360.0f));
    }
    angles.push_back(45.0f * eighth);
  }
  // The two unused angles are tried as +0 and as -0. They compare equal, but the sine keeps the
  // sign of a zero, which can end up in the sign bit of a result component.
  for (const float zero : {0.0f, -0.0f}) {
    for (const float a : angles) {
      const Quaternion cases[][2] = {{Quaternion::Euler(a, zero, zero), LibraryEuler(a, zero, zero)},
                                     {Quaternion::Euler(zero, a, zero), LibraryEuler(zero, a, zero)},
                                     {Quaternion::Euler(zero, zero, a), LibraryEuler(zero, zero, a)}};
      for (int axis = 0; axis < 3; ++axis) {
        const Quaternion &got = cases[axis][0], &want = cases[axis][1];
        // Stops at the first mismatch, since a broken fast path could otherwise print a failure
        // for a huge number of angles. Hexfloat shows the exact value, so the failing input can be
        // reproduced.
        ASSERT_TRUE(Quaternion::Identical(got, want))
            << std::hexfloat << a << " about axis " << axis << " with zeros " << zero << ": " << got.x << " " << got.y
            << " " << got.z << " " << got.w << " against " << want.x << " " << want.y << " " << want.z << " " << want.w;
      }
      // EulerX takes no other angles and stands for Euler(a, +0, +0), so its result is comparable
      // only in the pass with positive zeros.
      if (!std::signbit(zero)) {
        ASSERT_TRUE(Quaternion::Identical(Quaternion::EulerX(a), cases[0][1])) << std::hexfloat << a;
      }
    }
  }
  // Off the series' range EulerX is Euler's own way, down to the bits of a NaN.
  for (const float a : {-0.0f, 360.0f, -30.0f, 725.5f, 1e30f, -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
    // An ordinary == would fail on the NaN row even with matching results, because NaN is unequal
    // to itself.
    ASSERT_TRUE(Quaternion::Identical(Quaternion::EulerX(a), Quaternion::Euler(a, 0.0f, 0.0f))) << a;
  }
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
  // In a product the right-hand rotation acts first, so roll about forward stands last and yaw
  // about up stands first. Swapping the factors gives a different rotation.
  const Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) *
                              Quaternion::AngleAxis(25, Vector3::right()) *
                              Quaternion::AngleAxis(70, Vector3::forward());
  EXPECT_LT(Quaternion::Angle(Quaternion::Euler(25, 40, 70), composed), 1e-3f);

  struct Case {
    Vector3 euler;
    Vector3 v;
    Vector3 expected;
  };
  // The single-axis rows fix the sense of each turn: positive yaw takes forward to right, positive
  // pitch takes forward down, and positive roll takes up to left.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{0, 180, 0}, Vector3::right(), Vector3::left()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      // Pitch before yaw: nose down stays down whatever the heading.
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
      // Roll before yaw: up rolled to the left, then turned to face forward.
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
    EXPECT_VEC_NEAR(Quaternion::Euler(c.euler) * c.v, c.expected, 1e-5f);
  }
}

TEST(Quaternion, LookRotationFacesForwardWithUpInPlane) {
  struct Case {
    Vector3 forward;
    Vector3 up;
  };
  // The directions are deliberately not all unit length. The last row gives an up vector already
  // perpendicular to forward, which should come out as a roll of 45 degrees.
  const Case cases[] = {
      {Vector3::forward(), Vector3::up()}, {Vector3::right(), Vector3::up()}, {Vector3::back(), Vector3::up()},
      {{1, 1, 0}, Vector3::up()},           {{3, -2, 5}, Vector3::up()},     {{0, 0, 2}, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z << ")");
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_VEC_NEAR(q * Vector3::forward(), c.forward.normalized(), 1e-5f);
    const Vector3 up = q * Vector3::up();
    // The resulting up cannot equal the requested one when forward is tilted: for forward (1, 1,
    // 0) it is about (-0.71, 0.71, 0). So three properties are checked instead: up is
    // perpendicular to forward, leans to the requested side, and leaves right perpendicular to the
    // requested up.
    EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), c.up), 0.0f, 1e-5f);
  }
  EXPECT_NEAR(Quaternion::LookRotation(Vector3::right()).eulerAngles().y, 90.0f, 1e-3f);
  // A zero vector has no direction to face, so the answer is no rotation.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Forward along up: no plane to keep up in, but forward still points where asked.
  EXPECT_VEC_NEAR(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up(), 1e-5f);
}

TEST(Quaternion, FromToRotationTakesFromOntoTo) {
  // The last two pairs point in opposite directions. Their cross product is zero and many half
  // turns would do, so the test checks where the vector lands and not which axis was picked.
  const Vector3 pairs[][2] = {
      {Vector3::forward(), Vector3::right()},
      {{1, 2, 3}, {-3, 0.5f, 2}},
      {Vector3::up(), Vector3::up()},
      {Vector3::forward(), Vector3::back()},
      {Vector3::right(), Vector3::left()},
  };
  for (const auto& p : pairs) {
    EXPECT_VEC_NEAR(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized(), 1e-5f);
  }
}

TEST(Quaternion, SlerpLerpAndRotateTowards) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(80, 200, -40);
  const float total = Quaternion::Angle(a, b);
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0), a), 1e-3f);
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 1), b), 1e-3f);
  // Factors outside 0 to 1 are clamped: 7 ends at b and -1 stays at a, with no extrapolation.
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 7), b), 1e-3f);
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, -1), a), 1e-3f);
  const Quaternion mid = Quaternion::Slerp(a, b, 0.25f);
  // Slerp turns at a constant rate, so a quarter of the factor is a quarter of the angle. Checking
  // the remaining three quarters as well shows that the midpoint lies on the arc between the two,
  // not off to one side.
  EXPECT_NEAR(Quaternion::Angle(a, mid), total * 0.25f, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(mid, b), total * 0.75f, 1e-2f);
  EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, 1), b), 1e-3f);

  // The shorter arc even when b is stored with the opposite sign.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  // Negating all four components leaves the rotation unchanged but flips the sign of the dot
  // product. Without a correction for that sign, interpolation would go the long way round.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negB, 0.5f)), total * 0.5f, 1e-2f);

  const Quaternion step = Quaternion::RotateTowards(a, b, 10);
  EXPECT_NEAR(Quaternion::Angle(a, step), 10.0f, 1e-2f);
  // A step larger than the remaining angle stops at the target instead of passing it.
  EXPECT_EQ(Quaternion::RotateTowards(a, b, 1000), b);
}

TEST(Quaternion, ProductsStayUnitAndInverseUndoes) {
  const Quaternion step = Quaternion::Euler(0.37f, 1.1f, -0.73f);
  Quaternion q = Quaternion::identity();
  // Each product adds a little rounding error, and over this many steps it would show as a drift
  // in length unless multiplication keeps it in check.
  for (int i = 0; i < 100000; ++i) q = q * step;
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);

  const Quaternion r = Quaternion::Euler(33, 71, 12);
  const Vector3 v{1, -2, 3};
  EXPECT_VEC_NEAR(Quaternion::Inverse(r) * (r * v), v, 1e-5f);
  EXPECT_LT(Quaternion::Angle(r * Quaternion::Inverse(r), Quaternion::identity()), 1e-3f);
  EXPECT_NEAR((r * v).magnitude(), v.magnitude(), 1e-5f);
  // A default-constructed quaternion is the identity, not four zeros. The zero quaternion and a
  // zero axis define no rotation, and both fall back to the identity too.
  EXPECT_EQ(Quaternion{}, Quaternion::identity());
  EXPECT_EQ((Quaternion{0, 0, 0, 0}).normalized(), Quaternion::identity());
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
}

// ---------------------------------------------------------------- Vector3 / Vector2

TEST(Vector3, AnglesAndCrossAreLeftHanded) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());

  struct Case {
    Vector3 from, to;
    float angle, signedAboutUp;
  };
  // Lengths must not matter, hence 5 against 0.001. For opposite vectors the cross product gives
  // no sign, and the positive 180 is expected. A zero vector has no direction and yields 0.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), 90, 90},
      {Vector3::forward(), Vector3::left(), 90, -90},
      {Vector3::forward(), {1, 0, 1}, 45, 45},
      {Vector3::forward(), Vector3::back(), 180, 180},
      {{0, 0, 5}, {0, 0, 0.001f}, 0, 0},
      {Vector3::zero(), Vector3::right(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-4f);
  }
  // Tiny angles stay accurate instead of collapsing to 0 through acos.
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 0.001f, 0}), 0.0572958f, 1e-5f);
}

TEST(Vector3, ProjectionClampAndMoveTowards) {
  const Vector3 v{3, 4, 5};
  EXPECT_VEC_NEAR(Vector3::Project(v, {0, 2, 0}), (Vector3{0, 4, 0}), 1e-6f);
  EXPECT_VEC_NEAR(Vector3::ProjectOnPlane(v, Vector3::up()), (Vector3{3, 0, 5}), 1e-6f);
  // Projecting onto a zero vector would divide by its squared length, so zero is the required
  // answer.
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  // The length of v is the square root of 50, about 7.07: a limit of 2 shortens it, while a limit
  // of 100 leaves it untouched.
  EXPECT_NEAR(Vector3::ClampMagnitude(v, 2).magnitude(), 2.0f, 1e-6f);
  EXPECT_EQ(Vector3::ClampMagnitude(v, 100), v);
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  EXPECT_VEC_NEAR(Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3), (Vector3{3, 0, 0}), 1e-6f);
  // The target is 1 away and the step is 3, so the result is the target itself.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {1, 0, 0}, 3), (Vector3{1, 0, 0}));
  EXPECT_EQ(Vector3::Lerp(Vector3::zero(), v, 2), v);
  // Unlike Lerp, which stops at the end for a factor of 2, this one carries on to (6, 8, 10).
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), v, 2), v * 2);
  EXPECT_EQ(Vector3::Scale(v, {2, 0, -1}), (Vector3{6, 0, -5}));
  EXPECT_EQ(Vector3::Min(v, {4, 0, 5}), (Vector3{3, 0, 5}));
  EXPECT_EQ(Vector3::Max(v, {4, 0, 5}), (Vector3{4, 4, 5}));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 0.5f), (Vector2{1, 2}));
  EXPECT_EQ(static_cast<Vector3>(Vector2{1, 2}), (Vector3{1, 2, 0}));
}

TEST(Vector3, IndexOutsideRangeIsLoggedNotUndefined) {
  Vector3 v{1, 2, 3};
  v[1] = 7;
  EXPECT_EQ(v.y, 7.0f);
  engine::LogCapture capture;
  // An index past the end reads the last component, z, and logs a message. The capture has to be
  // open before this read to see it.
  EXPECT_EQ(v[5], 3.0f);
  EXPECT_TRUE(capture.Contains("out of range"));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    Vector3 target;
    float smoothTime, maxSpeed;
  };
  // The rows cover an unlimited speed, a cap low enough to hold the motion back (about 10 units at
  // 5 per second), and a very short distance.
  const Case cases[] = {{{10, 0, 0}, 0.3f, Mathf::Infinity}, {{-4, 2, 9}, 1.0f, 5.0f}, {{0, 0, 0.01f}, 0.05f, 100}};
  for (const auto& c : cases) {
    Vector3 pos = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    float lastDistance = Vector3::Distance(pos, c.target);
    for (int i = 0; i < 600; ++i) {
      // The velocity is both read and updated by the call, so the same variable must be carried
      // from step to step. 600 steps of 1/60 make ten seconds.
      pos = Vector3::SmoothDamp(pos, c.target, velocity, c.smoothTime, c.maxSpeed, 1.0f / 60.0f);
      const float distance = Vector3::Distance(pos, c.target);
      ASSERT_LE(distance, lastDistance + 1e-6f) << "step " << i;
      // The motion starts at the origin, so the target also serves as the direction of travel. A
      // negative dot product means the position has gone beyond it.
      ASSERT_GE(Vector3::Dot(c.target - pos, c.target), -1e-6f) << "passed the target at step " << i;
      if (c.maxSpeed < Mathf::Infinity) {
        ASSERT_LE(velocity.magnitude(), c.maxSpeed * 1.01f);
      }
      lastDistance = distance;
    }
    EXPECT_VEC_NEAR(pos, c.target, 1e-3f);
  }
}

// ---------------------------------------------------------------- Mathf

TEST(Mathf, AngleAndWrapHelpers) {
  struct Case {
    float a, b, delta;
  };
  // The result is the shortest signed turn from a to b, with a half turn reported as +180. From
  // 720 to -30 the raw difference is -750, and two whole turns bring it to -30.
  const Case deltas[] = {{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {720, -30, -30}};
  for (const auto& c : deltas) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;

  // The result takes the sign of the length, not of the value, so -1 in 3 gives 2. The length
  // itself wraps to 0.
  const float repeats[][3] = {{5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {370, 360, 10}, {-0.5f, 1, 0.5f}};
  for (const auto& r : repeats) EXPECT_FLOAT_EQ(Mathf::Repeat(r[0], r[1]), r[2]) << r[0];

  // The quick way for 0 <= t < 2 * length must leave what it does not cover to the division:
  // -0 comes back +0, and an endless value or length gives NaN.
  const float inf = Mathf::Infinity;
  // The float just below 720 is 2^-14 short of it, and taking off 360 is exact. In the row with
  // 0x1p127 as length, doubling the length overflows a float to infinity, yet the answer must
  // still be half the length.
  const float edges[][3] = {{-0.0f, 360, 0.0f},
                            {360, 360, 0},
                            {std::nextafter(720.0f, 0.0f), 360, 360 - 0x1p-14f},
                            {720, 360, 0},
                            {0x1.8p127f, 0x1p127f, 0x1p126f},
                            {5, inf, NAN},
                            {inf, 360, NAN},
                            {NAN, 360, NAN}};
  for (const auto& e : edges) {
    const float r = Mathf::Repeat(e[0], e[1]);
    // NaN equals nothing, itself included, and its bits are not fixed here, so it needs a separate
    // check.
    if (std::isnan(e[2])) {
      EXPECT_TRUE(std::isnan(r)) << e[0] << " in " << e[1] << ": " << r;
    } else {
      // Bits are compared because == would accept -0 where +0 is required.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(r), std::bit_cast<std::uint32_t>(e[2]))
          << e[0] << " in " << e[1] << ": " << r;
    }
  }

  // The value rises to the length and falls back, with a period of twice the length: 5.5 in 2 is
  // 1.5 into the second period, and -1 mirrors to 1.
  const float pingPongs[][3] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5.5f, 2, 1.5f}, {-1, 2, 1}};
  for (const auto& p : pingPongs) EXPECT_FLOAT_EQ(Mathf::PingPong(p[0], p[1]), p[2]) << p[0];

  // The result is not wrapped: halfway from 350 along the 20-degree turn is 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
  // When the step covers the whole turn the target is returned as given, so this is 10 and not
  // 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
}

TEST(Mathf, RoundingToIntHalvesToEven) {
  // Exact halves go to the even neighbour, so 0.5 gives 0 and both 1.5 and 2.5 give 2. The values
  // just beside 2.5 show that the rule applies to true ties alone.
  const std::pair<float, int> rounds[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},   {3.5f, 4}, {-0.5f, 0},
                                          {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}};
  for (const auto& [f, i] : rounds) EXPECT_EQ(Mathf::RoundToInt(f), i) << f;
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
  // Out of range and NaN saturate instead of invoking undefined conversions.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, ClampMinMaxAbsPickIntOrFloat) {
  // Checked at compile time: integers alone stay int, while a float or double among the arguments
  // makes the result float.
  static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
  static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
  static_assert(std::is_same_v<decltype(Mathf::Max(2, 3.0)), float>);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_FLOAT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
  // The smallest int has no positive counterpart, so it comes back unchanged.
  EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
  EXPECT_FLOAT_EQ(Mathf::Abs(-2.5), 2.5f);
  // Zero counts as positive. The damping test below relies on this for its row whose start and
  // target are equal.
  EXPECT_EQ(Mathf::Sign(0), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  // Equal ends leave no range to divide by, and the result is 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  // The sum rounds to the next float above 1, so this is the smallest difference possible there.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float from, to, smoothTime, maxSpeed;
  };
  // The second row has to cover 10 units at no more than 2 per second, which takes at least five
  // of the fifteen seconds simulated.
  const Case cases[] = {{0, 10, 0.3f, Mathf::Infinity}, {5, -5, 1.0f, 2.0f}, {0, 0.001f, 0.01f, 100}, {3, 3, 0.5f, 10}};
  for (const auto& c : cases) {
    float value = c.from;
    float velocity = 0;
    for (int i = 0; i < 900; ++i) {
      value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, 1.0f / 60.0f);
      ASSERT_FALSE(std::isnan(value));
      // Multiplying by the direction turns a falling motion into a positive distance, so one bound
      // catches overshoot both ways. For the row from 3 to 3 it allows only the tolerance.
      ASSERT_LE((value - c.from) * Mathf::Sign(c.to - c.from), std::fabs(c.to - c.from) + 1e-6f) << "step " << i;
      ASSERT_LE(std::fabs(velocity), c.maxSpeed * 1.01f);
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
  }
  float velocity = 0;
  // With no time elapsed the value stays where it was.
  EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, Mathf::Infinity, 0), 1.0f);
  // One long step of ten seconds must settle on the target without overshooting. The answer is
  // 370, 350 plus the short way round, because the angle is not wrapped.
  EXPECT_NEAR(Mathf::SmoothDampAngle(350, 10, velocity, 0.1f, Mathf::Infinity, 10), 370.0f, 1e-2f);
}

// ---------------------------------------------------------------- Color

TEST(Color, LerpClampsAndOperatorsActOnAllChannels) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
  EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Color::red() * Color::yellow(), (Color{1, 0, 0, 1}));
  // Addition does not clamp, and alpha is added like the other channels, hence 2.
  EXPECT_EQ(Color::red() + Color::blue(), (Color{1, 0, 1, 2}));
  EXPECT_EQ(Color::grey(), Color::gray());
  // A default-constructed colour is opaque.
  EXPECT_EQ(Color{}.a, 1.0f);
}

}  // namespace

namespace {

TEST(Color, HsvToRgbTable) {
  struct Case {
    float h, s, v;
    engine::Color expected;
  };
  // Hue is a fraction of a full turn, so 1/3 is green and 2/3 is blue. At 1/6 red and green are
  // equal, and a value of 0.5 halves both. With zero saturation the hue has no effect and the
  // result is grey.
  const Case cases[] = {
      {0.0f, 1.0f, 1.0f, {1, 0, 0, 1}},          {1.0f / 3.0f, 1.0f, 1.0f, {0, 1, 0, 1}},
      {2.0f / 3.0f, 1.0f, 1.0f, {0, 0, 1, 1}},   {1.0f / 6.0f, 1.0f, 0.5f, {0.5f, 0.5f, 0, 1}},
      {0.25f, 0.0f, 0.5f, {0.5f, 0.5f, 0.5f, 1}}, {1.0f, 1.0f, 1.0f, {1, 0, 0, 1}},  // hue wraps round
  };
  for (const Case& c : cases) {
    engine::Color got = engine::Color::HSVToRGB(c.h, c.s, c.v);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.h;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.h;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.h;
    EXPECT_EQ(got.a, 1.0f);
  }
}

}  // namespace
