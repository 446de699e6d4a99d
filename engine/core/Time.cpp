/*
 * Keeps the game clock: BeginFrame turns a measured frame length into a real and a scaled step and
 * adds each to its own total.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = 0;
  fixedDeltaTime_ = 0.02;
  timeScale_ = 1.0f;
  frameCount_ = 0;
  inFixedStep_ = false;
}

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale)) {
    Log::Error("Time scale " + std::to_string(scale) + " refused; it stays " + std::to_string(timeScale_));
    return;
  }
  // Zero is accepted and stops scaled time; a negative scale leaves the old one.
  if (scale >= 0) timeScale_ = scale;
}

void Time::BeginFrame(double seconds) {
  if (!std::isfinite(seconds)) {
    Log::Warning("A frame of " + std::to_string(seconds) + " seconds is run as a frame of 0");
    seconds = 0;
  }
  // Negative lengths become 0. At scale 0.5, an unclamped 0.02 adds 0.01 to time_.
  unscaledDeltaTime_ = std::clamp(seconds, 0.0, kMaxFrameSeconds);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  frameCount_++;
}

}  // namespace engine
