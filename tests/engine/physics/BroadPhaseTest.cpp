#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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
// boxes, boxes on a line, boxes sharing edges, a few huge ones, a box with a bad coordinate and
// boxes far out.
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
    // Finite, but their coordinates add up past the largest float.
    Scene s{"far out", {}};
    for (int i = 0; i < 6; ++i) s.boxes.push_back({{3e38f, 1e38f * static_cast<float>(i % 3)}, {3.2e38f, 1e38f * static_cast<float>(i % 3) + 1}});
    s.boxes.push_back({{-3e38f, -3e38f}, {-2e38f, -2e38f}});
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

// The broad phase keeps its order from one step to the next: boxes that move, cross each other,
// swap their places in the list, join and leave, and a spread that turns from one axis to the
// other, are still found exactly as comparing all with all finds them, step after step.
TEST(BroadPhaseTest, KeepsFindingEveryPairWhileBoxesMoveJoinAndLeave) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> at(-60, 60), size(0.5f, 6), step(-3, 3);
  std::vector<BroadPhase::Box> boxes;
  for (int i = 0; i < 150; ++i) {
    const float x = at(random), y = at(random) * 0.2f;
    boxes.push_back({{x, y}, {x + size(random), y + size(random)}});
  }
  BroadPhase broadPhase;
  for (int frame = 0; frame < 120; ++frame) {
    SCOPED_TRACE(frame);
    // Spread along the first axis at first, along the second one later.
    const float stretch = frame < 60 ? 1.0f : 1.08f;
    for (auto& b : boxes) {
      const float dx = step(random), dy = step(random);
      for (float* v : {&b.lo[0], &b.hi[0]}) *v = *v / stretch + dx;
      for (float* v : {&b.lo[1], &b.hi[1]}) *v = *v * stretch + dy;
    }
    if (frame % 10 == 3) boxes.erase(boxes.begin() + frame % static_cast<int>(boxes.size()));
    if (frame % 10 == 7) {
      const float x = at(random);
      boxes.insert(boxes.begin() + frame % static_cast<int>(boxes.size()), BroadPhase::Box{{x, 0}, {x + 4, 4}});
    }
    if (frame % 15 == 5) std::swap(boxes[2], boxes[boxes.size() - 3]);
    if (frame == 40) boxes[9].hi[1] = std::numeric_limits<float>::quiet_NaN();
    if (frame == 50) boxes[9].hi[1] = boxes[9].lo[1] + 1;
    Pairs found;
    int reports = 0;
    broadPhase.Run(boxes, [&](int i, int j) {
      ++reports;
      found.insert({std::min(i, j), std::max(i, j)});
    });
    const Pairs expected = BruteForce(boxes);
    ASSERT_EQ(found, expected);
    ASSERT_EQ(reports, static_cast<int>(expected.size()));
  }
}

// Boxes of one group are never reported, whatever their places along the sweep, while all
// others are found as before: the groups are drawn few (the last ones given to many boxes in one
// spot), and the boxes move and cross each other from step to step.
TEST(BroadPhaseTest, LeavesOutThePairsOfOneGroupAsTheyMove) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> at(-20, 20), size(0.5f, 6), step(-2, 2);
  std::uniform_int_distribution<int> groupOf(0, 6);
  std::vector<BroadPhase::Box> boxes;
  std::vector<std::int32_t> groups;
  for (int i = 0; i < 120; ++i) {
    const float x = at(random), y = at(random);
    boxes.push_back({{x, y}, {x + size(random), y + size(random)}});
    groups.push_back(groupOf(random));
  }
  for (int i = 0; i < 20; ++i) {
    boxes.push_back({{0, 0}, {1, 1}});
    groups.push_back(i % 2 ? 1 : 0);
  }
  BroadPhase broadPhase;
  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(frame);
    for (std::size_t i = 0; i + 20 < boxes.size(); ++i) {
      const float dx = step(random), dy = step(random);
      boxes[i].lo[0] += dx;
      boxes[i].hi[0] += dx;
      boxes[i].lo[1] += dy;
      boxes[i].hi[1] += dy;
    }
    Pairs found;
    int reports = 0;
    broadPhase.Run(
        boxes.size(), [&](std::size_t i) { return boxes[i]; }, [&](std::size_t i) { return groups[i]; },
        [&](int i, int j) {
          ++reports;
          found.insert({std::min(i, j), std::max(i, j)});
        });
    Pairs expected;
    for (const auto& [i, j] : BruteForce(boxes))
      if (groups[static_cast<std::size_t>(i)] != groups[static_cast<std::size_t>(j)]) expected.insert({i, j});
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(found, expected);
    ASSERT_EQ(reports, static_cast<int>(expected.size()));
  }
}

}  // namespace
