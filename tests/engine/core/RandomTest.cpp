/*
 * Checks the seeded random source for repeatable sequences, for ranges that keep to their bounds
 * and for a rough lack of bias. The generator is shared static state, so the tests seed it before
 * they draw and do not depend on the order they run in.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Random;
using engine::Vector3;

// Interleaves four kinds of draw, so a change in how much any of them takes from the generator
// shifts the values after it.
std::vector<float> Draws(std::uint32_t seed) {
  Random::Seed(seed);
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    out.push_back(Random::Range(-2.0f, 3.0f));
    out.push_back(Random::value());
    out.push_back(Random::onUnitSphere().x);
  }
  return out;
}

TEST(Random, SameSeedSameSequence) {
  EXPECT_EQ(Draws(7), Draws(7));
  EXPECT_NE(Draws(7), Draws(8));
  // Pinned so that a change of generator or distribution arithmetic (which would change every
  // seeded run) is noticed.
  Random::Seed(12345);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
  EXPECT_EQ(first, (std::vector<int>{690, 381, 685, 553, 284}));
}

TEST(Random, IntRangeExcludesMaxAndFallsBackToMin) {
  Random::Seed(1);
  struct Case {
    int min, maxExclusive;
  };
  // An empty or reversed range gives min. In the last pair, max minus min would overflow an int.
  const Case empty[] = {{5, 5}, {5, 3}, {INT_MAX, INT_MIN}};
  for (const auto& c : empty) EXPECT_EQ(Random::Range(c.min, c.maxExclusive), c.min);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int r = Random::Range(-3, 3);
    ASSERT_GE(r, -3);
    ASSERT_LT(r, 3);
    seen.insert(r);
    ASSERT_EQ(Random::Range(9, 10), 9);
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  // The values -3 to 2 are six, and 2000 draws must have met each of them.
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Random, FloatRangesStayInsideTheirBounds) {
  Random::Seed(2);
  struct Case {
    float a, b;
  };
  // Holds a reversed pair, hence fmin and fmax below, and a span of twice FLT_MAX, which is too
  // large for a float.
  const Case cases[] = {{0, 1}, {-5, 5}, {3, 3}, {5, -5}, {-FLT_MAX, FLT_MAX}, {1e-7f, 2e-7f}};
  double sum = 0;
  for (int i = 0; i < 2000; ++i) {
    for (const auto& c : cases) {
      const float r = Random::Range(c.a, c.b);
      ASSERT_GE(r, std::fmin(c.a, c.b));
      ASSERT_LE(r, std::fmax(c.a, c.b));
    }
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / 2000, 0.5, 0.05);
}

TEST(Random, PointsInAndOnTheUnitShapes) {
  Random::Seed(3);
  Vector3 mean = Vector3::zero();
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    const Vector3 d = Random::onUnitSphere();
    ASSERT_NEAR(d.magnitude(), 1.0f, 1e-5f);
    mean += d / 2000.0f;
  }
  // Directions spread evenly cancel out, while a lean to one side would leave a long mean.
  EXPECT_LT(mean.magnitude(), 0.1f);
}

}  // namespace
