#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {
namespace {

/// All four at once, every box at every step: v - v is +0 for a finite v and NaN for an infinite
/// or NaN one, and a sum with a NaN in it is NaN.
bool Finite(const BroadPhase::Box& b) {
  return (b.lo[0] - b.lo[0]) + (b.lo[1] - b.lo[1]) + (b.hi[0] - b.hi[0]) + (b.hi[1] - b.hi[1]) == 0.0f;
}

/// The other axis takes over as the sweep axis only when its spread is this much wider, so boxes
/// spread about evenly do not make the list be sorted afresh step after step.
constexpr double kSwitchSpread = 1.5;
/// Steps between two looks at the spread (and on any change of the number of boxes).
constexpr int kStepsOnAxis = 32;

}  // namespace

bool BroadPhase::ChooseAxis(const std::vector<Box>& boxes) {
  double sum[2] = {0, 0}, sumSq[2] = {0, 0};
  std::size_t live = 0;
  for (const Box& b : boxes) {
    if (!Finite(b)) continue;
    ++live;
    for (int a = 0; a < 2; ++a) {
      sum[a] += b.lo[a];
      sumSq[a] += static_cast<double>(b.lo[a]) * b.lo[a];
    }
  }
  if (!live) return false;
  double spread[2];
  for (int a = 0; a < 2; ++a) {
    const double mean = sum[a] / static_cast<double>(live);
    spread[a] = sumSq[a] / static_cast<double>(live) - mean * mean;
  }
  const int other = 1 - axis_;
  if (!(spread[other] > kSwitchSpread * spread[axis_])) return false;
  axis_ = other;
  return true;
}

std::size_t BroadPhase::Sort(const std::vector<Box>& boxes) {
  const std::size_t n = boxes.size();
  bool fresh = order_.size() != n;
  if (fresh || ++stepsOnAxis_ >= kStepsOnAxis) {
    stepsOnAxis_ = 0;
    fresh = ChooseAxis(boxes) || fresh;
  }
  // A box that meets nothing sorts after every finite one.
  auto key = [&boxes, a = axis_](int i) {
    const Box& b = boxes[static_cast<std::size_t>(i)];
    return Finite(b) ? b.lo[a] : std::numeric_limits<float>::infinity();
  };
  if (fresh) {
    order_.resize(n);
    std::iota(order_.begin(), order_.end(), 0);
  }
  // Most steps every box is finite, which one pass in memory order tells (a sum of v - v over
  // all coordinates is +0 then, NaN otherwise); the keys are then the low ends as they are.
  float spoilt = 0.0f;
  for (const Box& b : boxes) spoilt += (b.lo[0] - b.lo[0]) + (b.lo[1] - b.lo[1]) + (b.hi[0] - b.hi[0]) + (b.hi[1] - b.hi[1]);
  const bool allFinite = spoilt == 0.0f;
  lo_.resize(n);
  std::size_t live = 0;
  // Where last step's order first fails to hold (n: nowhere): the insertion sort would move
  // nothing before that place.
  std::size_t from = n;
  float last = -std::numeric_limits<float>::infinity();
  for (std::size_t k = 0; k < n; ++k) {
    const float v = allFinite ? boxes[static_cast<std::size_t>(order_[k])].lo[axis_] : key(order_[k]);
    lo_[k] = v;
    live += v != std::numeric_limits<float>::infinity();
    if (v < last && from == n) from = k;
    last = v;
  }
  if (!fresh && from < n) {
    // Insertion sort of last step's order; too many moves and it gives way to a fresh sort.
    const std::size_t budget = 4 * n + 64;
    std::size_t moves = 0;
    for (std::size_t k = from; k < n && !fresh; ++k) {
      const float v = lo_[k];
      const int i = order_[k];
      std::size_t m = k;
      for (; m > 0 && lo_[m - 1] > v; --m) {
        lo_[m] = lo_[m - 1];
        order_[m] = order_[m - 1];
      }
      lo_[m] = v;
      order_[m] = i;
      moves += k - m;
      fresh = moves > budget;
    }
  }
  if (fresh) {
    std::sort(order_.begin(), order_.end(), [&key](int l, int r) { return key(l) < key(r); });
    for (std::size_t k = 0; k < n; ++k) lo_[k] = key(order_[k]);
  }
  return live;
}

}  // namespace engine
