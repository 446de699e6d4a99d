#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = 0;
  fixedDeltaTime_ = 0.02;
  timeScale_ = 1.0f;
  frameCount_ = 0;
  inFixedStep_ = false;
}

void Time::BeginFrame(double seconds) {
  unscaledDeltaTime_ = std::clamp(seconds, 0.0, kMaxFrameSeconds);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  frameCount_++;
}

}  // namespace engine
