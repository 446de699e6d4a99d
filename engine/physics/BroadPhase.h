#pragma once
#include <cstdint>
#include <limits>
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
    const auto box = [&boxes](std::size_t i) { return boxes[i]; };
    Run(boxes.size(), box, [](std::size_t i) { return static_cast<std::int32_t>(i); }, visit);
  }

  /// The same for `n` boxes that `box(i)` works out when asked, the same box each time: a
  /// caller whose volumes are measured otherwise needs no list of boxes of its own. Two boxes
  /// of the same `group(i)` are never reported.
  template <class Project, class Group, class F>
  void Run(std::size_t n, Project&& box, Group&& group, F&& visit) {
    bool fresh = places_.size() != n + 1;
    if (fresh) Resize(n);
    if (fresh || ++stepsOnAxis_ >= kStepsOnAxis) {
      stepsOnAxis_ = 0;
      fresh = ChooseAxis(n, box) || fresh;
    }
    if (fresh)
      for (std::size_t k = 0; k < n; ++k) places_[k].index = static_cast<int>(k);
    // The boxes in last step's order, and where that order first fails to hold (n: nowhere):
    // the insertion sort would move nothing before that place. A sum of all coordinates is
    // finite only when every one is (a finite sum that overflows merely sends the boxes through
    // the exact test in Order).
    const int a = axis_;
    std::size_t from = n;
    float total = 0.0f;
    float last = -kNowhere;
    for (std::size_t k = 0; k < n; ++k) {
      Place& p = places_[k];
      p.box = box(static_cast<std::size_t>(p.index));
      p.group = group(static_cast<std::size_t>(p.index));
      total += p.box.lo[0] + p.box.lo[1] + p.box.hi[0] + p.box.hi[1];
      const float v = p.box.lo[a];
      if (v < last && from == n) from = k;
      last = v;
    }
    const std::size_t live = Order(from, total - total == 0.0f, fresh);
    if (a == 0) Sweep<0>(live, visit);
    else Sweep<1>(live, visit);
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
  /// A box at its place in the sweep order, and which box it is.
  struct Place {
    Box box;
    int index;
    std::int32_t group;
  };

  /// The low end of a box that meets nothing: past every finite end.
  static constexpr float kNowhere = std::numeric_limits<float>::infinity();
  /// Steps between two looks at the spread (and on any change of the number of boxes).
  static constexpr int kStepsOnAxis = 32;

  /// All four at once, every box at every step: v - v is +0 for a finite v and NaN for an infinite
  /// or NaN one, and a sum with a NaN in it is NaN.
  static bool Finite(const Box& b) {
    return (b.lo[0] - b.lo[0]) + (b.lo[1] - b.lo[1]) + (b.hi[0] - b.hi[0]) + (b.hi[1] - b.hi[1]) == 0.0f;
  }

  /// Takes the axis the boxes spread clearly wider on as the sweep axis; true when it changed.
  template <class Project>
  bool ChooseAxis(std::size_t n, Project& box) {
    double sum[2] = {0, 0}, sumSq[2] = {0, 0};
    std::size_t live = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Box b = box(i);
      if (!Finite(b)) continue;
      ++live;
      for (int a = 0; a < 2; ++a) {
        sum[a] += b.lo[a];
        sumSq[a] += static_cast<double>(b.lo[a]) * b.lo[a];
      }
    }
    return TakeWiderAxis(live, sum, sumSq);
  }
  /// The choice of ChooseAxis from the sums of the finite boxes' low ends and their squares.
  bool TakeWiderAxis(std::size_t live, const double sum[2], const double sumSq[2]);
  /// Makes room for n boxes, with the one past the end whose low ends are kNowhere.
  void Resize(std::size_t n);
  /// Brings the places up to date for the boxes just copied in (in last step's order, sorted
  /// out of order from `from` on), the finite ones first by their low end along the sweep axis;
  /// a box that meets nothing gets kNowhere as that low end. `allFinite`: every box is finite,
  /// `fresh`: sort from scratch. Returns how many are finite.
  std::size_t Order(std::size_t from, bool allFinite, bool fresh);

  /// The sweep along axis A over the places: the list ends in boxes whose low end is kNowhere
  /// (the ones that meet nothing, then the one past the end), so a run along it stops there
  /// without a count. A box further down the list starts no lower along A than this one, and
  /// one that the run reaches starts no higher than this one ends: of the overlap test only the
  /// other three comparisons are left, and the group's. They are joined without branches: a
  /// box mostly meets nothing there but boxes of its own group (a car's detector on the car).
  template <int A, class F>
  void Sweep(std::size_t live, F& visit) const {
    constexpr int B = 1 - A;
    const Place* places = places_.data();
    for (std::size_t k = 0; k < live; ++k) {
      const Box box = places[k].box;
      const std::int32_t group = places[k].group;
      for (const Place* other = places + k + 1; other->box.lo[A] <= box.hi[A]; ++other)
        if ((box.lo[A] <= other->box.hi[A]) & (box.lo[B] <= other->box.hi[B]) & (other->box.lo[B] <= box.hi[B]) &
            (other->group != group))
          visit(places[k].index, other->index);
    }
  }

  /// The sweep axis (0 or 1), looked at again every so many steps.
  int axis_ = 0;
  int stepsOnAxis_ = 0;
  /// The boxes by low end along the sweep axis as of the last step, and one past the end.
  std::vector<Place> places_;
};

}  // namespace engine
