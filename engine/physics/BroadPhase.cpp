#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {
namespace {

/// The other axis takes over as the sweep axis only when its spread is this much wider, so boxes
/// spread about evenly do not make the list be sorted afresh step after step.
constexpr double kSwitchSpread = 1.5;

}  // namespace

bool BroadPhase::TakeWiderAxis(std::size_t live, const double sum[2], const double sumSq[2]) {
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

void BroadPhase::Resize(std::size_t n) {
  places_.resize(n + 1);
  places_[n] = {{{kNowhere, kNowhere}, {kNowhere, kNowhere}}, -1, 0};
}

std::size_t BroadPhase::Order(std::size_t from, bool allFinite, bool fresh) {
  const std::size_t n = places_.size() - 1;
  const int a = axis_;
  std::size_t live = n;
  if (!allFinite) {
    // Some box meets nothing: it sorts after every finite one.
    live = 0;
    from = n;
    float last = -kNowhere;
    for (std::size_t k = 0; k < n; ++k) {
      Box& b = places_[k].box;
      if (Finite(b)) ++live;
      else b.lo[a] = kNowhere;
      if (b.lo[a] < last && from == n) from = k;
      last = b.lo[a];
    }
  }
  if (!fresh && from < n) {
    // Insertion sort of last step's order; too many moves and it gives way to a fresh sort.
    const std::size_t budget = 4 * n + 64;
    std::size_t moves = 0;
    for (std::size_t k = from; k < n && !fresh; ++k) {
      const Place p = places_[k];
      std::size_t m = k;
      for (; m > 0 && places_[m - 1].box.lo[a] > p.box.lo[a]; --m) places_[m] = places_[m - 1];
      places_[m] = p;
      moves += k - m;
      fresh = moves > budget;
    }
  }
  if (fresh)
    std::sort(places_.begin(), places_.begin() + static_cast<std::ptrdiff_t>(n),
              [a](const Place& l, const Place& r) { return l.box.lo[a] < r.box.lo[a]; });
  return live;
}

}  // namespace engine
