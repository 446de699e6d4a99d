#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Touch.h"

namespace engine {

/// The raw input a component reads each frame: the fingers on the screen (updated by UiInput in
/// step 3 of the frame; finger 0 is the pointer that the user interface routes), and keys and
/// axes by name, which tests and the runner set.
class Input {
 public:
  static int touchCount();
  /// The touch at `index` (0 .. touchCount-1); out of range: logged, and a default touch.
  static Touch GetTouch(int index);

  /// Whether the named key is held ("Space", "LeftArrow", ...).
  static bool GetKey(std::string_view key);
  /// Whether the named key went down in this frame: true during the first frame that begins
  /// after it was pressed (also when it was let go again before that frame).
  static bool GetKeyDown(std::string_view key);
  /// Whether any key went down in this frame.
  static bool anyKeyDown();
  /// The named axis, -1..1 (0 when never set).
  static float GetAxis(std::string_view axis);

  /// Pressing a key that is not held makes it go down in the next frame.
  static void SetKey(std::string key, bool held);
  /// Clamped to -1..1.
  static void SetAxis(std::string axis, float value);
  /// No keys held, every axis 0 (tests).
  static void Reset();

 private:
  static inline std::map<std::string, bool, std::less<>> keys_;
  static inline std::map<std::string, float, std::less<>> axes_;
  /// The frame in which each key last went down.
  static inline std::map<std::string, std::uint64_t, std::less<>> downFrames_;
};

}  // namespace engine
