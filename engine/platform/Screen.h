#pragma once

namespace engine {

/// The device screen's state that the game sets and reads; headless, so nothing else reads it.
class Screen {
 public:
  /// sleepTimeout value: the screen never dims while the game runs.
  static constexpr int kNeverSleep = -1;
  /// sleepTimeout value: the device's own dimming setting applies (the start value).
  static constexpr int kSystemSetting = -2;

  /// Seconds of no input before the screen dims, or one of the two values above.
  static inline int sleepTimeout = kSystemSetting;
  /// Size in pixels.
  static inline int width = 1920;
  static inline int height = 1080;

  /// Back to the start values (tests).
  static void Reset() {
    sleepTimeout = kSystemSetting;
    width = 1920;
    height = 1080;
  }
};

}  // namespace engine
