/*
 * Checks that the clock can be fixed, scripted and reset, and that it splits instants into local
 * date fields and UTC offsets. The clock source and the TZ variable belong to the whole process,
 * so the fixture puts both back after each test. Time zone cases set the zone first and then
 * convert, since the result depends on the zone in force.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"

namespace {

using engine::Clock;
using engine::LocalDateTime;
using std::chrono::milliseconds;

Clock::time_point AtMs(long long ms) { return Clock::time_point{milliseconds{ms}}; }

// Puts the process in a given time zone and restores the previous one afterwards.
class ClockTest : public testing::Test {
 protected:
  void TearDown() override {
    Clock::Reset();
    if (oldTz_) {
      setenv("TZ", oldTz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // The C library picks up the changed TZ for certain only after tzset.
    tzset();
  }
  void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  // Read at construction, before a test can change TZ, and copied because setenv may invalidate
  // getenv's pointer. An empty optional means TZ was unset, which differs from set but empty.
  std::optional<std::string> oldTz_ = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(ClockTest, FixedAndScriptedSourcesReplaceTheSystemClock) {
  const auto fixed = AtMs(1709210096789);
  Clock::SetFixed(fixed);
  EXPECT_EQ(Clock::Now(), fixed);
  EXPECT_EQ(Clock::Now(), fixed);

  auto t = AtMs(0);
  // Each read moves t on by one second before returning it, so reads can be counted.
  Clock::SetSource([&t] { return t += std::chrono::seconds(1); });
  EXPECT_EQ(Clock::Now(), AtMs(1000));
  EXPECT_EQ(Clock::Now(), AtMs(2000));

  {
    engine::LogCapture capture;
    Clock::SetSource(nullptr);
    EXPECT_TRUE(capture.Contains("refused"));
  }
  // 3000 follows 2000, so the scripted source survived the null one and nothing else read the
  // clock in between.
  EXPECT_EQ(Clock::Now(), AtMs(3000));

  Clock::Reset();
  const auto real = std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::abs(Clock::Now() - real), std::chrono::seconds(5));
}

TEST_F(ClockTest, LocalFieldsFollowTheZoneInForce) {
  struct Case {
    const char* tz;
    long long ms;
    // The last two fields are the weekday, with Sunday as 0, and the day of the year, counted from
    // 1.
    LocalDateTime expected;
    int offset;
  };
  const char* utc = "UTC0";
  const char* eastern = "EST5EDT,M3.2.0,M11.1.0";
  // POSIX zone strings count hours west of UTC, so -5:30 means ahead: 12:34 UTC becomes 18:04 and
  // the offset is +19800 seconds.
  const char* india = "IST-5:30";
  // The -1 ms case needs rounding down, giving second 59 and millisecond 999 of the previous day.
  // The two later eastern cases in 2024 straddle daylight saving, -18000 against -14400.
  const Case cases[] = {
      {utc, 0, {1970, 1, 1, 0, 0, 0, 0, 4, 1}, 0},
      {utc, -1, {1969, 12, 31, 23, 59, 59, 999, 3, 365}, 0},
      {utc, 1709210096789, {2024, 2, 29, 12, 34, 56, 789, 4, 60}, 0},
      {india, 1709210096789, {2024, 2, 29, 18, 4, 56, 789, 4, 60}, 19800},
      {eastern, 1705320000000, {2024, 1, 15, 7, 0, 0, 0, 1, 15}, -18000},
      {eastern, 1719835200000, {2024, 7, 1, 8, 0, 0, 0, 1, 183}, -14400},
      // Still the old year locally while it is already the new one in UTC.
      {eastern, 1704078000000, {2023, 12, 31, 22, 0, 0, 0, 0, 365}, -18000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tz << " at " << c.ms << " ms");
    UseZone(c.tz);
    const LocalDateTime l = Clock::Local(AtMs(c.ms));
    EXPECT_EQ(l.year, c.expected.year);
    EXPECT_EQ(l.month, c.expected.month);
    EXPECT_EQ(l.day, c.expected.day);
    EXPECT_EQ(l.hour, c.expected.hour);
    EXPECT_EQ(l.minute, c.expected.minute);
    EXPECT_EQ(l.second, c.expected.second);
    EXPECT_EQ(l.millisecond, c.expected.millisecond);
    EXPECT_EQ(l.dayOfWeek, c.expected.dayOfWeek);
    EXPECT_EQ(l.dayOfYear, c.expected.dayOfYear);
    EXPECT_EQ(Clock::UtcOffsetSeconds(AtMs(c.ms)), c.offset);
  }
}

}  // namespace
