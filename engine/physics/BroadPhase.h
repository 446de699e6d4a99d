#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// The broad phase of both physics worlds: sort and sweep along one of the two axes, the one the
/// boxes spread wider on. The boxes are kept in the order of their low ends along that axis from
/// one step to the next, so a step re-sorts only what moved past a neighbour (an insertion sort,
/// near linear while the volumes move a little per step) and then sweeps the list once,
/// comparing each box only with the boxes that start before it ends. The cost stays linear in
/// the number of volumes at a given density wherever they stand; when many boxes change places
/// at once (volumes joining or leaving, the sweep axis changing) the list is sorted afresh.
/// Each overlapping pair is reported exactly once.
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
    const std::size_t live = Sort(boxes);
    const int a = axis_;
    for (std::size_t k = 0; k < live; ++k) {
      const int i = order_[k];
      const Box& box = boxes[static_cast<std::size_t>(i)];
      const float end = box.hi[a];
      for (std::size_t m = k + 1; m < live && lo_[m] <= end; ++m) {
        const int j = order_[m];
        if (Overlap(box, boxes[static_cast<std::size_t>(j)])) visit(i, j);
      }
    }
  }

  /// The axis pair (of 0..count-1) along which the centres spread widest, widest first.
  template <class Centre>
  static void WidestAxes(int count, std::size_t n, Centre&& centre, int out[2]) {
    // All axes in one pass over the volumes, each summed in the same order as on its own.
    double spread[3] = {0, 0, 0};
    double sum[3] = {0, 0, 0}, sumSq[3] = {0, 0, 0};
    for (std::size_t i = 0; i < n; ++i)
      for (int axis = 0; axis < count; ++axis) {
        const double c = centre(i, axis);
        sum[axis] += c;
        sumSq[axis] += c * c;
      }
    for (int axis = 0; axis < count && n; ++axis)
      spread[axis] = sumSq[axis] / static_cast<double>(n) -
                     (sum[axis] / static_cast<double>(n)) * (sum[axis] / static_cast<double>(n));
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
  static bool Overlap(const Box& a, const Box& b) {
    return a.lo[0] <= b.hi[0] && b.lo[0] <= a.hi[0] && a.lo[1] <= b.hi[1] && b.lo[1] <= a.hi[1];
  }
  /// Brings order_ up to date for these boxes, the finite ones first by their low end along the
  /// sweep axis (kept in lo_); returns how many are finite.
  std::size_t Sort(const std::vector<Box>& boxes);
  /// Takes the axis the boxes spread clearly wider on as the sweep axis; true when it changed.
  bool ChooseAxis(const std::vector<Box>& boxes);

  /// The sweep axis (0 or 1), looked at again every so many steps.
  int axis_ = 0;
  int stepsOnAxis_ = 0;
  /// Box indices by low end along the sweep axis, as of the last step.
  std::vector<int> order_;
  /// The low end along the sweep axis of the box at each place of order_.
  std::vector<float> lo_;
};

}  // namespace engine
