#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxCellsPerBox = 16;

bool Finite(const BroadPhase::Box& b) {
  return std::isfinite(b.lo[0]) && std::isfinite(b.lo[1]) && std::isfinite(b.hi[0]) && std::isfinite(b.hi[1]);
}

}  // namespace

int BroadPhase::Index(float v, int axis) const {
  const float f = (v - origin_[axis]) * inverseCell_;
  if (!(f > 0.0f)) return 0;
  const int last = cells_[axis] - 1;
  return f >= static_cast<float>(last) ? last : static_cast<int>(f);
}

bool BroadPhase::Build(const std::vector<Box>& boxes) {
  const std::size_t n = boxes.size();
  kind_.assign(n, kGridded);
  bigRank_.assign(n, -1);
  big_.clear();
  items_.clear();
  cellStart_.clear();
  float lo[2] = {0, 0}, hi[2] = {0, 0};
  double size = 0;
  std::size_t live = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Box& b = boxes[i];
    if (!Finite(b)) {
      kind_[i] = kSkipped;
      continue;
    }
    for (int a = 0; a < 2; ++a) {
      lo[a] = live ? std::min(lo[a], b.lo[a]) : b.lo[a];
      hi[a] = live ? std::max(hi[a], b.hi[a]) : b.hi[a];
    }
    size += std::max(b.hi[0] - b.lo[0], b.hi[1] - b.lo[1]);
    ++live;
  }
  if (live < 2) return false;

  // About one average volume per cell, but never many more cells than volumes.
  const double width = std::max(1e-3, static_cast<double>(hi[0] - lo[0]));
  const double height = std::max(1e-3, static_cast<double>(hi[1] - lo[1]));
  double cell = std::max(1e-3, size / static_cast<double>(live));
  const double maxCells = 4.0 * static_cast<double>(live) + 16.0;
  if ((width / cell) * (height / cell) > maxCells) cell = std::sqrt(width * height / maxCells);
  while (std::ceil(width / cell) * std::ceil(height / cell) > maxCells) cell *= 1.5;
  origin_[0] = lo[0];
  origin_[1] = lo[1];
  inverseCell_ = static_cast<float>(1.0 / cell);
  cells_[0] = std::max(1, static_cast<int>(std::ceil(width / cell)));
  cells_[1] = std::max(1, static_cast<int>(std::ceil(height / cell)));
  const std::size_t cellCount = static_cast<std::size_t>(cells_[0]) * static_cast<std::size_t>(cells_[1]);

  // Counting sort of (cell, box) entries.
  cellStart_.assign(cellCount + 1, 0);
  spans_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (kind_[i] == kSkipped) continue;
    const Box& b = boxes[i];
    const int x0 = Index(b.lo[0], 0), x1 = Index(b.hi[0], 0), y0 = Index(b.lo[1], 1), y1 = Index(b.hi[1], 1);
    spans_[i] = {x0, x1, y0, y1};
    if (static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox) {
      kind_[i] = kBig;
      bigRank_[i] = static_cast<int>(big_.size());
      big_.push_back(static_cast<int>(i));
      continue;
    }
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cells_[0]) + static_cast<std::size_t>(x) + 1];
  }
  for (std::size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
  items_.resize(static_cast<std::size_t>(cellStart_[cellCount]));
  fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (kind_[i] != kGridded) continue;
    const auto [x0, x1, y0, y1] = spans_[i];
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        items_[static_cast<std::size_t>(fill_[static_cast<std::size_t>(y) * static_cast<std::size_t>(cells_[0]) + static_cast<std::size_t>(x)]++)] =
            static_cast<int>(i);
  }
  return true;
}

}  // namespace engine
