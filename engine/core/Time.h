#pragma once
#include <cstdint>

namespace engine {

/// The frame loop's clocks. Game time is scaled by `timeScale`; the unscaled clock is the
/// frame loop's "real time" (runs are deterministic for a given script and frame time).
class Time {
 public:
  /// Seconds of game time of this frame (inside a physics step: the fixed step).
  static float deltaTime() { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_); }
  static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  /// The unscaled clock since the engine started.
  static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  static float fixedDeltaTime() { return static_cast<float>(fixedDeltaTime_); }
  static void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : 0.02; }
  static float timeScale() { return timeScale_; }
  /// Negative scales are refused (kept as they were); so are NaN and infinity, with an error.
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount() { return frameCount_; }
  static bool inFixedStep() { return inFixedStep_; }

  /// The frame loop's own controls.
  static void Reset();
  static void BeginFrame(double seconds);
  static void BeginFixedStep() { inFixedStep_ = true; }
  static void EndFixedStep() { inFixedStep_ = false; }

  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

 private:
  static inline double deltaTime_ = 0;
  static inline double unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double fixedDeltaTime_ = 0.02;
  static inline float timeScale_ = 1.0f;
  static inline std::uint64_t frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

}  // namespace engine
