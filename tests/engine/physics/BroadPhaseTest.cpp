#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase.h"

namespace {

using engine::BroadPhase;
using Pairs = std::set<std::pair<int, int>>;

Pairs BruteForce(const std::vector<BroadPhase::Box>& boxes) {
  Pairs out;
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
    for (int j = i + 1; j < static_cast<int>(boxes.size()); ++j) {
      const auto& a = boxes[static_cast<std::size_t>(i)];
      const auto& b = boxes[static_cast<std::size_t>(j)];
      if (a.lo[0] <= b.hi[0] && b.lo[0] <= a.hi[0] && a.lo[1] <= b.hi[1] && b.lo[1] <= a.hi[1]) out.insert({i, j});
    }
  return out;
}

// Every overlapping pair exactly once, the same as comparing all with all: for scattered small
// boxes, boxes on a line, boxes sharing edges, a few huge ones and a box with a bad coordinate.
TEST(BroadPhaseTest, ReportsEachOverlappingPairOnceLikeComparingAllWithAll) {
  std::mt19937 random(11);
  struct Scene {
    const char* name;
    std::vector<BroadPhase::Box> boxes;
  };
  std::vector<Scene> scenes;
  {
    Scene s{"scattered", {}};
    std::uniform_real_distribution<float> at(-100, 100), size(0.5f, 8);
    for (int i = 0; i < 400; ++i) {
      const float x = at(random), y = at(random);
      s.boxes.push_back({{x, y}, {x + size(random), y + size(random)}});
    }
    for (int i = 0; i < 3; ++i) s.boxes.push_back({{-90.0f + 60 * i, -100}, {-40.0f + 60 * i, 100}});  // huge
    s.boxes.push_back({{std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}});
    scenes.push_back(std::move(s));
  }
  {
    Scene s{"on a line, touching edges", {}};
    for (int i = 0; i < 200; ++i) s.boxes.push_back({{static_cast<float>(i), 0}, {static_cast<float>(i + 1), 0}});
    scenes.push_back(std::move(s));
  }
  {
    Scene s{"all in one spot", {}};
    for (int i = 0; i < 30; ++i) s.boxes.push_back({{0, 0}, {1, 1}});
    scenes.push_back(std::move(s));
  }
  BroadPhase broadPhase;
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    Pairs found;
    int reports = 0;
    broadPhase.Run(s.boxes, [&](int i, int j) {
      ++reports;
      found.insert({std::min(i, j), std::max(i, j)});
    });
    const Pairs expected = BruteForce(s.boxes);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(reports, static_cast<int>(expected.size()));
  }
}

}  // namespace
