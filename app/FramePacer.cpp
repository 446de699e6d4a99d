/*
 * Sleeps at the end of a frame when game time has run ahead of the steady clock since an HTTP
 * request became pending.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/Http.h"

namespace app {

FramePacer::Clock::duration FramePacer::SleepFor(double gameSeconds, Clock::duration wallElapsed, double frameSeconds) {
  const double lead = gameSeconds - std::chrono::duration<double>(wallElapsed).count();
  // At 60 fps a lead of 0.01 s is slept whole and one of 0.2 s is cut to 0.0167 s. The inner max
  // keeps the upper bound from falling below zero, which clamp requires.
  const double seconds = std::clamp(lead, 0.0, std::max(frameSeconds, 0.0));
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void FramePacer::OnEndOfFrame() {
  if (engine::Http::pendingCount() == 0) {
    pending_ = false;
    return;
  }
  const double now = engine::Time::unscaledTimeAsDouble();
  if (!pending_) {
    // The request was started in this frame: the game time it will wait is measured from here.
    pending_ = true;
    gameStart_ = now;
    wallStart_ = Clock::now();
    return;
  }
  const auto sleep = SleepFor(now - gameStart_, Clock::now() - wallStart_, engine::Time::unscaledDeltaTime());
  if (sleep > Clock::duration::zero()) std::this_thread::sleep_for(sleep);
}

}  // namespace app
