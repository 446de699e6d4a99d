/*
 * Tells the time from the system clock or a replaceable source, and turns instants into local
 * calendar fields or an offset from UTC. Both conversions cut the instant into seconds and
 * milliseconds first and share one call into the C library, whose failure gives a default result.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Whole seconds since the epoch (rounded down, also before 1970) and the milliseconds past them.
void Split(Clock::time_point tp, std::time_t& seconds, int& millisecond) {
  // Floor, not a cast: half a millisecond before 1970 counts as -1 ms, not 0.
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(tp.time_since_epoch()).count();
  auto whole = ms / 1000;
  auto rest = ms % 1000;
  // Remainders keep the sign of the dividend: -1 ms gives 0 and -1, corrected here to second -1
  // and 999 ms.
  if (rest < 0) {
    rest += 1000;
    whole -= 1;
  }
  seconds = static_cast<std::time_t>(whole);
  millisecond = static_cast<int>(rest);
}

bool ToLocal(std::time_t seconds, std::tm& out) {
  if (localtime_r(&seconds, &out) != nullptr) return true;
  Log::Error("Clock: cannot convert " + std::to_string(seconds) + " seconds since 1970 to local time.");
  return false;
}

}  // namespace

Clock::time_point Clock::Now() { return source_ ? source_() : std::chrono::system_clock::now(); }

void Clock::SetFixed(time_point tp) {
  source_ = [tp] { return tp; };
}

void Clock::SetSource(std::function<time_point()> source) {
  if (!source) {
    Log::Error("Clock: an empty time source was refused; keeping the current one.");
    return;
  }
  source_ = std::move(source);
}

void Clock::Reset() { source_ = nullptr; }

LocalDateTime Clock::Local(time_point tp) {
  std::time_t seconds = 0;
  int millisecond = 0;
  Split(tp, seconds, millisecond);
  std::tm tm{};
  if (!ToLocal(seconds, tm)) return {};
  LocalDateTime result;
  // The C library counts years from 1900, and months and days of the year from 0.
  result.year = tm.tm_year + 1900;
  result.month = tm.tm_mon + 1;
  result.day = tm.tm_mday;
  result.hour = tm.tm_hour;
  result.minute = tm.tm_min;
  result.second = tm.tm_sec;
  result.millisecond = millisecond;
  result.dayOfWeek = tm.tm_wday;
  result.dayOfYear = tm.tm_yday + 1;
  return result;
}

int Clock::UtcOffsetSeconds(time_point tp) {
  std::time_t seconds = 0;
  int millisecond = 0;
  Split(tp, seconds, millisecond);
  std::tm tm{};
  if (!ToLocal(seconds, tm)) return 0;
  return static_cast<int>(tm.tm_gmtoff);
}

}  // namespace engine
