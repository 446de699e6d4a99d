#pragma once
#include <chrono>

#include "engine/core/EngineSystem.h"

namespace app {

/// Keeps the runner's frames from running ahead of the wall clock while an HTTP reply is
/// awaited, whichever loop runs them (autoplay, frames, wait, drive, hold, the entry waits).
/// A server answers in wall-clock time; a game-time window such as the launch's 10 s
/// time-out would otherwise be over in milliseconds. The lead is measured from the moment a
/// request became pending, and one frame never sleeps longer than its own length, so curl is
/// driven every frame. With nothing pending the frames run flat out.
class FramePacer : public engine::EngineSystem {
 public:
  using Clock = std::chrono::steady_clock;

  /// After the frame's routines and replies: sleeps off the game's lead over the wall clock.
  void OnEndOfFrame() override;

  /// How long a frame sleeps: the lead of game time over wall time since the request became
  /// pending, never more than one frame and never less than nothing.
  static Clock::duration SleepFor(double gameSeconds, Clock::duration wallElapsed, double frameSeconds);

 private:
  bool pending_ = false;
  double gameStart_ = 0.0;
  Clock::time_point wallStart_{};
};

}  // namespace app
