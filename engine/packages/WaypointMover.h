#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/packages/WaypointPath.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Moves its object along a WaypointPath at a constant speed, facing along the path. Its motion
/// is one lap from the start point (round a looped path back to the start point, or to the end
/// of an open one), built once from the waypoints' positions at that moment. The motion is a
/// timeline of known duration that can jump to a time and play; it keeps the distance covered,
/// so a speed change rescales the rest of the lap and leaves the object where it is.
///
/// A speed of 0 stands still: the duration and the elapsed time read 0 and jumps do not move.
class WaypointMover : public Component {
  TARMAC_COMPONENT(WaypointMover)

  // What a frame reads comes first, next to the component's own fields: a moving car's mover
  // then lies on as few cache lines as it can.

  /// One stretch of the lap between two lap points, with what placing an object on it needs
  /// worked out once: the same every frame along it.
  struct Leg {
    /// Distance along the lap at `from` and at the next point, and the difference.
    float start = 0.0f;
    float end = 0.0f;
    float length = 0.0f;
    Vector3 from;
    /// From `from` to the next lap point.
    Vector3 delta;
    /// Facing along the leg; `turns`: the leg is long enough to face along.
    Quaternion facing;
    bool turns = false;
    /// Every point `from + delta * along` with `along` from +0 to 1 is finite and has no -0
    /// component: what Transform::SetUnmovedPositionAsIs takes.
    bool unmoved = false;
    /// The first and the last leg of the lap: their starts and ends bound nothing.
    bool first = false;
    bool last = false;
    /// Set on the kept copy alone: it is legs_[segment_] of a finite lap, `unmoved` and of a
    /// length above 0, so a frame inside its start and end places the object in line.
    bool quick = false;
  };

  float distance_ = 0.0f;
  float lapLength_ = 0.0f;
  /// The leg placed on last, a copy of legs_[segment_] (while legKept_): a frame along it reads
  /// no other memory than the mover's.
  Leg leg_;
  /// The segment the object was placed on last: where the next placing looks first.
  std::size_t segment_ = 0;
  bool built_ = false;
  bool playing_ = false;
  bool finiteLap_ = true;
  /// leg_ is legs_[segment_] of the lap as built now.
  bool legKept_ = false;

 public:
  WaypointMover() = default;
  /// Copies the designers' values; the copy builds a motion of its own.
  WaypointMover(const WaypointMover& other);

  /// World units per second.
  float speed = 5.0f;
  /// After a lap the next one begins at the start point; false: it stops at the lap's end.
  bool repeat = true;
  /// Turns the object to face along the path.
  bool orientToPath = true;
  /// Starts moving before its first frame.
  bool onStart = true;
  /// The waypoint the lap begins at (0-based).
  int startPoint = 0;
  /// The path to follow; set before the mover starts (or call SetPath later to restart on it).
  Ref<WaypointPath> pathContainer;

  static void Describe(ClassBuilder<WaypointMover>& c);

  /// Follows another path from the start point, from time 0 (playing if it was).
  void SetPath(WaypointPath* path);
  /// Builds the motion from the start point and plays it from time 0.
  void StartMove();
  /// Stops where it is until Resume.
  void Pause();
  /// Goes on from where it was paused.
  void Resume();
  /// New speed from now on; the object keeps its place on the path. Negative or non-finite
  /// speeds are logged and ignored.
  void ChangeSpeed(float newSpeed);

  /// Builds the motion now if it is not built yet (without playing it).
  void BuildMotion();
  /// Seconds of one lap at the current speed (0 unbuilt, on an empty lap or at speed 0).
  float duration() const;
  /// Seconds into the current lap at the current speed.
  float elapsed() const;
  /// Length of one lap in world units.
  float lapLength() const { return lapLength_; }
  /// Jumps to `seconds` into the lap (wrapped with repeat, else clamped), places the object
  /// there, and plays (andPlay) or pauses.
  void GotoTime(float seconds, bool andPlay);
  bool isPlaying() const { return playing_; }
  bool isBuilt() const { return built_; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Advance(float metres);
  /// Advance's way round the lap's end: the next lap or the end of the motion.
  void Wrap();
  /// OnFrame past the lap's end, kept out of line so the frame along a leg saves no registers.
  void WrapAndPlace();
  /// Places the object where the distance lies; in line wherever it is called, so a frame along
  /// the kept leg takes no call.
  [[gnu::always_inline]] inline void ApplyPose();
  /// Whether the distance falls in `leg`: the lap's first and last legs also take what lies
  /// before or after them.
  bool Holds(const Leg& leg) const {
    return (leg.first || leg.start <= distance_) && (leg.last || distance_ < leg.end);
  }
  /// How far along the kept leg the distance lies, from 0 to 1.
  float Along() const { return leg_.length > 0.0f ? Mathf::Clamp01((distance_ - leg_.start) / leg_.length) : 0.0f; }
  /// ApplyPose off its quick way: finds the leg first when it is not the one kept.
  void PlaceFindingTheLeg();
  /// Places the object `along` the kept leg (0 to 1) through SetPosition.
  void Place(float along);

  std::vector<Leg> legs_;
  std::vector<Vector3> lap_;
  std::vector<float> cumulative_;  // distance along the lap at each lap point
};

}  // namespace engine
