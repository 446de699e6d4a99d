#pragma once

namespace engine {

/// An instant broken into calendar fields in the local time zone.
struct LocalDateTime {
  int year = 1970;
  /// 1..12.
  int month = 1;
  /// 1..31.
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  /// 0 Sunday .. 6 Saturday.
  int dayOfWeek = 4;
  /// 1-based day of the year.
  int dayOfYear = 1;

  bool operator==(const LocalDateTime&) const = default;
};

}  // namespace engine
