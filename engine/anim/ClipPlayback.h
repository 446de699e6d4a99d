#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class SceneObject;

/// The timeline of one playing clip or animator state, shared by Animation and Animator: time
/// moves on, a clip that does not loop stops at its end, and each event fires once per pass
/// over its time (an event at the very end fires when the end is reached). Events are sent to
/// the components of the animated object; a handler may restart or stop the playback, which
/// ends the sending of the old pass.
class ClipPlayback {
 public:
  /// Starts at `startTime` seconds; events at exactly the start fire on the first Advance
  /// when starting from 0. `events` must outlive the playback (it belongs to the clip or state).
  void Start(float length, bool loop, const std::vector<AnimationEvent>* events, float startTime = 0.0f);
  void Stop();
  /// Moves time on by `seconds` (ignored when negative) and sends the events passed.
  void Advance(double seconds, SceneObject& target) {
    // A looping clip without events, a walk cycle, only moves its time on: what every frame
    // of a walker does, so it takes no call.
    if (loop_ && active_ && !finished_ && seconds >= 0.0 && (!events_ || events_->empty())) {
      time_ += seconds;
      startDue_ = false;
      return;
    }
    AdvanceSending(seconds, target);
  }

  /// Started and, unless it loops, not yet at its end.
  bool playing() const { return active_ && !finished_; }
  bool active() const { return active_; }
  /// Seconds since the start (a looping clip counts on past its length).
  double time() const { return time_; }
  /// Time over length: 1 at the end of a clip that does not loop; the whole part counts the
  /// passes of a looping one.
  float normalizedTime() const;

  /// Sends one event to the components of `target` that have its method; logged when none has.
  static void Send(SceneObject& target, const AnimationEvent& event);

 private:
  /// Advance off its quick way: a clip that ends, or one with events to send.
  void AdvanceSending(double seconds, SceneObject& target);
  /// Sends the events of the pass starting at `passStart` whose moment lies in (from, to]; false when
  /// a handler restarted or stopped the playback, or destroyed the object.
  bool SendPassed(double passStart, double from, double to, SceneObject& target);

  const std::vector<AnimationEvent>* events_ = nullptr;
  double length_ = 0.0;
  double time_ = 0.0;
  bool loop_ = false;
  bool active_ = false;
  bool finished_ = false;
  /// Whether events at the very start are still due.
  bool startDue_ = false;
  std::uint64_t run_ = 0;
};

}  // namespace engine
