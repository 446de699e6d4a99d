#pragma once
#include <chrono>
#include <functional>

#include "engine/core/LocalDateTime.h"

namespace engine {

/// Wall-clock time and the local calendar. The source can be replaced (a fixed instant or any
/// function) so that code depending on the date runs the same way in tests. Main thread only.
class Clock {
 public:
  using time_point = std::chrono::system_clock::time_point;

  /// The current instant: the system clock unless a fixed time or a source was set.
  static time_point Now();
  /// From now on Now() returns `tp` until changed or Reset().
  static void SetFixed(time_point tp);
  /// From now on Now() asks `source`; an empty function is refused (logged, source kept).
  static void SetSource(std::function<time_point()> source);
  /// Back to the system clock.
  static void Reset();

  /// `tp` in the time zone in force (TZ); an instant the C library cannot convert is logged and
  /// gives the default fields (1970-01-01 00:00).
  static LocalDateTime Local(time_point tp);
  /// Seconds the local time zone is ahead of UTC at `tp` (daylight saving included).
  static int UtcOffsetSeconds(time_point tp);

 private:
  static inline std::function<time_point()> source_{};
};

}  // namespace engine
