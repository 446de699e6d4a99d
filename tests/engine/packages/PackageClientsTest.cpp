/*
 * Checks the daily reward calendar, the colour picker, the social client and the analytics client,
 * chiefly for when they notify listeners and what they refuse. The calendar and the social client
 * hold their callbacks until a later frame, so those tests look both before and after stepping
 * one, while the colour picker announces within the call. The calendar tests fix the engine clock
 * and the process time zone, so that the date does not depend on the machine. Clock, clients,
 * analytics and settings are static and have to be put back after use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/AnalyticsClient.h"
#include "engine/packages/ColorPicker.h"
#include "engine/packages/DailyRewardCalendar.h"
#include "engine/packages/SocialClient.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace std::chrono;
using engine::DailyRewardCalendar;

/// The component that owns the clients' callbacks in these tests.
class ClientsTestOwner : public engine::Component {
  TARMAC_COMPONENT(ClientsTestOwner)
};
TARMAC_REGISTER_COMPONENT(ClientsTestOwner, engine::Component)

/// A three-day calendar on a fixed clock (noon, 1 June 2026, UTC).
class DailyRewardCalendarTest : public ::testing::Test {
 protected:
  DailyRewardCalendarTest() {
    // The value is copied into a string because setenv below may invalidate the pointer from
    // getenv. The optional stays empty if TZ was not set, so the destructor can tell that from a
    // set value.
    if (const char* tz = std::getenv("TZ")) savedTz = tz;
    setenv("TZ", "UTC", 1);
    // Makes the C library read TZ again; changing the variable alone need not affect its local
    // time.
    tzset();
    // The clock is fixed before the calendar component is created, so the calendar never sees the
    // real date.
    SetDay(0);
    calendar = &t.engine().CreateObject("Calendar").AddComponent<DailyRewardCalendar>();
    calendar->prizes = {{100, "coins"}, {500, "coins"}, {1500, "coins + 2 tickets"}};
    calendar->onClaimPrize.AddListener([this](int day) { claimed.push_back(day); });
  }
  // The clock and time zone belong to the whole process, so later tests would inherit June 2026
  // and UTC without this. TZ is removed again if it was not set before.
  ~DailyRewardCalendarTest() override {
    engine::Clock::Reset();
    if (savedTz) setenv("TZ", savedTz->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  static void SetDay(int offset, int hour = 12) {
    // The parts are added up in UTC: SetDay(1, 0) is midnight at the start of 2 June, and
    // SetDay(0, 23) is one hour earlier.
    engine::Clock::SetFixed(system_clock::time_point{sys_days{2026y / June / 1} + days{offset} + hours{hour}});
  }

  tarmac::test::TestEngine t;
  std::optional<std::string> savedTz;
  DailyRewardCalendar* calendar = nullptr;
  std::vector<int> claimed;
};

TEST_F(DailyRewardCalendarTest, OneClaimPerDayInOrderAnnouncedAfterTheCall) {
  EXPECT_EQ(DailyRewardCalendar::instance(), calendar);
  ASSERT_TRUE(calendar->CanClaim());
  calendar->ClaimPrize();
  EXPECT_TRUE(claimed.empty()) << "announced inside the claim";
  calendar->ClaimPrize();  // same day: refused
  t.Frames(1);
  EXPECT_EQ(claimed, std::vector<int>{1});
  EXPECT_FALSE(calendar->CanClaim());

  // Eleven hours after the claim it is still the same date, so nothing can be claimed.
  SetDay(0, 23);
  EXPECT_FALSE(calendar->CanClaim());
  for (int offset : {1, 2, 5}) {  // a later day, the last prize, then round to day 1
    // Hour 0 puts the first of these claims only 12 hours after the one made at noon. It counts
    // because the date has changed, not because 24 hours have passed.
    SetDay(offset, 0);
    calendar->ClaimPrize();
  }
  t.Frames(1);
  // The claims on offsets 1, 2 and 5 take prizes 2, 3 and then 1 again, as there are three prizes.
  // Their announcements pile up without a frame between them and arrive together, in order.
  EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(calendar->GetPrize(3).reward, 1500);
  EXPECT_EQ(calendar->GetPrize(3).unit, "coins + 2 tickets");
}

TEST_F(DailyRewardCalendarTest, ProgressIsKeptInThePreferences) {
  calendar->ClaimPrize();
  // The prizes live in the component, so they are copied before it is destroyed. The calendar
  // pointer must not be used after the frame below.
  const auto prizes = calendar->prizes;
  engine::Destroy(&calendar->gameObject());
  t.Frames(1);
  EXPECT_EQ(DailyRewardCalendar::instance(), nullptr);
  auto& again = t.engine().CreateObject("Calendar2").AddComponent<DailyRewardCalendar>();
  again.prizes = prizes;
  EXPECT_EQ(DailyRewardCalendar::instance(), &again);
  // The new component has claimed nothing itself. It knows that today's prize is gone from what
  // the first one stored, and so offers day 2 tomorrow.
  EXPECT_FALSE(again.CanClaim());
  SetDay(1);
  EXPECT_EQ(again.availableDay(), 2);
}

TEST_F(DailyRewardCalendarTest, BadDaysAndASecondCalendarAreLogged) {
  engine::LogCapture log;
  // Days count from 1, so with three prizes both 0 and 4 are out of range. They yield a blank
  // prize and a log message, and no read outside the list.
  EXPECT_EQ(calendar->GetPrize(0).reward, 0);
  EXPECT_EQ(calendar->GetPrize(4).unit, "");
  EXPECT_TRUE(log.Contains("no prize for day 4"));
  t.engine().CreateObject("Other").AddComponent<DailyRewardCalendar>();
  // The calendar that came first stays the instance, and the newcomer is only named in the log.
  EXPECT_EQ(DailyRewardCalendar::instance(), calendar);
  EXPECT_TRUE(log.Contains("a second calendar on Other is not used"));
}

TEST(ColorPickerTest, SettingShowsSilentlyAndAPickAnnouncesARealChange) {
  tarmac::test::TestEngine t;
  auto& picker = t.engine().CreateObject("Picker").AddComponent<engine::ColorPicker>();
  std::vector<engine::Color> heard;
  picker.onValueChanged.AddListener([&](engine::Color c) { heard.push_back(c); });
  picker.SetColor(engine::Color::red());
  // Red is already shown, so picking it changes nothing and stays silent. Only the later pick of
  // blue is heard, in the same call and without a frame.
  picker.Pick(engine::Color::red());
  EXPECT_TRUE(heard.empty());
  picker.Pick(engine::Color::blue());
  EXPECT_EQ(heard, std::vector<engine::Color>{engine::Color::blue()});
  EXPECT_EQ(picker.color, engine::Color::blue());
}

class SocialClientTest : public ::testing::Test {
 protected:
  SocialClientTest() : owner(t.engine().CreateObject("Start").AddComponent<ClientsTestOwner>()) {
    engine::SocialClient::Reset();
  }
  ~SocialClientTest() override {
    engine::SocialClient::Reset();
    engine::Settings::Reset();
  }
  void Init() {
    engine::SocialClient::Init(
        &owner, [this] { calls.push_back(engine::SocialClient::IsInitialized() ? "init ok" : "init failed"); },
        [this](bool shown) { calls.push_back(shown ? "shown" : "covered"); });
  }

  tarmac::test::TestEngine t;
  ClientsTestOwner& owner;
  std::vector<std::string> calls;
};

TEST_F(SocialClientTest, InitCompletesLaterAndTheShownCallbackFollowsTheCover) {
  Init();
  EXPECT_FALSE(engine::SocialClient::IsInitialized());
  EXPECT_TRUE(calls.empty());
  t.Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"init ok"});
  engine::SocialClient::ActivateApp();
  EXPECT_EQ(engine::SocialClient::activationCount(), 1);
  // Both changes happen before the next frame. They must arrive as two calls in order and not be
  // merged into the final state.
  engine::SocialClient::SetGameShown(false);
  engine::SocialClient::SetGameShown(true);
  t.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"init ok", "covered", "shown"}));
}

TEST_F(SocialClientTest, FailedInitLeavesTheClientUninitialised) {
  // The setting goes in before Init, so that the pending initialisation ends in failure.
  engine::Settings::Set("socialInitSucceeds", "false");
  Init();
  t.Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"init failed"});
  engine::LogCapture log;
  engine::SocialClient::ActivateApp();
  EXPECT_EQ(engine::SocialClient::activationCount(), 0);
  EXPECT_TRUE(log.Contains("before the client was initialised"));
}

TEST(AnalyticsClientTest, StartsOnlyWithAKeyAndRecordsEventsOfTheSession) {
  engine::AnalyticsClient::Reset();
  engine::Analytics::Reset();
  engine::LogCapture log;
  // No session is running yet, so this event is dropped. That is why exactly one event is expected
  // at the end.
  engine::AnalyticsClient::LogEvent("early");
  engine::AnalyticsClient::StartSession("");
  EXPECT_FALSE(engine::AnalyticsClient::isStarted());
  EXPECT_TRUE(log.Contains("without an API key"));

  engine::AnalyticsClient::SetCrashReportingEnabled(true);
  // Logging is switched on at its most detailed level before the session starts, which gives
  // weight to the later check that the key never shows up in the log.
  engine::AnalyticsClient::SetLogEnabled(true);
  engine::AnalyticsClient::SetLogLevel(engine::AnalyticsLogLevel::Verbose);
  engine::AnalyticsClient::StartSession("ABCDEFGHIJ0123456789");
  engine::AnalyticsClient::LogEvent("showRewards");
  EXPECT_TRUE(engine::AnalyticsClient::StartedWithKey("ABCDEFGHIJ0123456789"));
  EXPECT_EQ(engine::AnalyticsClient::sessionCount(), 1);
  EXPECT_TRUE(engine::AnalyticsClient::crashReportingEnabled());
  // Must be an ASSERT, since the next line reads element 0.
  ASSERT_EQ(engine::Analytics::events().size(), 1u);
  EXPECT_EQ(engine::Analytics::events()[0].name, "showRewards");
  EXPECT_FALSE(log.Contains("ABCDEFGHIJ0123456789"));
  engine::AnalyticsClient::Reset();
  engine::Analytics::Reset();
}

}  // namespace
