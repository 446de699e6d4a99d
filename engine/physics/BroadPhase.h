#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// The broad phase of both physics worlds: a uniform grid over the two axes along which the
/// volumes spread widest, rebuilt at each step with a counting sort into flat arrays. The cell
/// is about the size of an average volume (grown so there are at most about four cells per
/// volume), so each volume lands in a few cells and only volumes that share a cell are
/// compared: the cost stays linear in the number of volumes at a given density, wherever they
/// stand. A volume covering more than 16 cells is compared with all others instead. A pair found
/// in several cells is reported only from the cell holding the low corner of the two boxes'
/// common part, so each overlapping pair is reported exactly once.
class BroadPhase {
 public:
  /// A volume's extent along the two chosen axes.
  struct Box {
    float lo[2];
    float hi[2];
  };

  /// Calls visit(i, j) once for every two boxes that overlap on both axes. A box with a
  /// coordinate that is not finite meets nothing.
  template <class F>
  void Run(const std::vector<Box>& boxes, F&& visit) {
    if (!Build(boxes)) return;
    for (std::size_t cell = 0; cell + 1 < cellStart_.size(); ++cell) {
      const int begin = cellStart_[cell], end = cellStart_[cell + 1];
      for (int x = begin; x < end; ++x)
        for (int y = x + 1; y < end; ++y) {
          const int i = items_[static_cast<std::size_t>(x)], j = items_[static_cast<std::size_t>(y)];
          const Box& a = boxes[static_cast<std::size_t>(i)];
          const Box& b = boxes[static_cast<std::size_t>(j)];
          if (!Overlap(a, b)) continue;
          const float cx = a.lo[0] > b.lo[0] ? a.lo[0] : b.lo[0];
          const float cy = a.lo[1] > b.lo[1] ? a.lo[1] : b.lo[1];
          if (CellOf(cx, cy) == cell) visit(i, j);
        }
    }
    for (std::size_t k = 0; k < big_.size(); ++k) {
      const int i = big_[k];
      const Box& a = boxes[static_cast<std::size_t>(i)];
      for (std::size_t j = 0; j < boxes.size(); ++j) {
        if (static_cast<int>(j) == i || kind_[j] == kSkipped) continue;
        if (kind_[j] == kBig && bigRank_[j] <= static_cast<int>(k)) continue;  // that pair came earlier
        if (Overlap(a, boxes[j])) visit(i, static_cast<int>(j));
      }
    }
  }

  /// The axis pair (of 0..count-1) along which the centres spread widest, widest first.
  template <class Centre>
  static void WidestAxes(int count, std::size_t n, Centre&& centre, int out[2]) {
    double spread[3] = {0, 0, 0};
    for (int axis = 0; axis < count; ++axis) {
      double sum = 0, sumSq = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const double c = centre(i, axis);
        sum += c;
        sumSq += c * c;
      }
      if (n) spread[axis] = sumSq / static_cast<double>(n) - (sum / static_cast<double>(n)) * (sum / static_cast<double>(n));
    }
    out[0] = 0;
    out[1] = 1;
    if (count == 3) {
      int narrow = 0;
      for (int axis = 1; axis < 3; ++axis)
        if (spread[axis] < spread[narrow]) narrow = axis;
      out[0] = narrow == 0 ? 1 : 0;
      out[1] = narrow == 2 ? 1 : 2;
    }
  }

 private:
  enum : std::uint8_t { kGridded = 0, kBig = 1, kSkipped = 2 };

  static bool Overlap(const Box& a, const Box& b) {
    return a.lo[0] <= b.hi[0] && b.lo[0] <= a.hi[0] && a.lo[1] <= b.hi[1] && b.lo[1] <= a.hi[1];
  }
  int Index(float v, int axis) const;
  std::size_t CellOf(float x, float y) const {
    return static_cast<std::size_t>(Index(y, 1)) * static_cast<std::size_t>(cells_[0]) + static_cast<std::size_t>(Index(x, 0));
  }
  /// Sorts the boxes into cells; false when fewer than two can meet.
  bool Build(const std::vector<Box>& boxes);

  float origin_[2] = {0, 0};
  float inverseCell_ = 1.0f;
  int cells_[2] = {1, 1};
  std::vector<int> cellStart_;
  std::vector<int> items_;
  std::vector<int> fill_;
  std::vector<int> big_;
  std::vector<int> bigRank_;
  std::vector<std::uint8_t> kind_;
  /// Each box's first and last cell along both axes, from the counting pass for the filling one.
  struct Span {
    int x0, x1, y0, y1;
  };
  std::vector<Span> spans_;
};

}  // namespace engine
