/*
 * Checks the two sources of daily money and wheel spins: DailyBonus, which pays when a stored
 * stamp is old enough, and DailyReward, which turns calendar claims into payments. The bonus tests
 * fix the engine's clock, so a stamp's age is exact, and either call GiveDailyBonus directly or
 * let frames reach the periodic check. The reward tests claim from a calendar on the same object
 * as the adapter and run a frame before reading the balance. Both read their results through
 * SaveSystem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/DailyRewardCalendar.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "game/rewards/DailyBonus.h"
#include "game/rewards/DailyReward.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestEngine.h"

namespace {

using game::DailyBonus;
using game::SaveSystem;
using namespace std::chrono_literals;

/// Counts "RefreshCoins" while it lives.
struct CoinsProbe {
  int count = 0;
  void Hit() { ++count; }
  // The listener is bound to this object's address, so the destructor has to remove the same pair
  // before the probe is gone.
  CoinsProbe() { game::EventManager::StartListening("RefreshCoins", {this, &CoinsProbe::Hit}); }
  ~CoinsProbe() { game::EventManager::StopListening("RefreshCoins", {this, &CoinsProbe::Hit}); }
};

/// The daily bonus with the engine's clock fixed at a moment the tests move.
class DailyBonusTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Clock::SetFixed(now); }
  void TearDown() override { engine::Clock::Reset(); }

  // Moves the member and the engine's clock together, so a stamp written by the code can be
  // compared with now directly.
  void Advance(std::chrono::seconds by) {
    now += by;
    engine::Clock::SetFixed(now);
  }
  // Runs no frame, so the frame counter stays at zero and a payment can come only from a test's
  // own call or its own frames.
  DailyBonus& MakeBonus() {
    auto& bonus = t.engine().CreateObject("DailyBonus").AddComponent<DailyBonus>();
    return bonus;
  }

  tarmac::test::TestEngine t;
  // A fixed moment, 20000 days and 9 hours after the clock's epoch, so no result depends on when
  // the tests run.
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 24h * 20000 + 9h;
};

TEST_F(DailyBonusTest, TheFirstRunStartsTheClockAndTheBonusFallsDueADayAndAMinuteLater) {
  EXPECT_FALSE(SaveSystem::DailyBonusDateIsSet());
  auto& bonus = MakeBonus();
  // Adding the component is enough to write the first stamp; no frame has run yet.
  ASSERT_TRUE(SaveSystem::DailyBonusDateIsSet());
  EXPECT_EQ(SaveSystem::DailyBonusDateGet(), now);
  Advance(24h);
  bonus.GiveDailyBonus();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
  Advance(1min);
  bonus.GiveDailyBonus();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 50000);
  // A new save already holds one spin, and the bonus adds five.
  EXPECT_EQ(SaveSystem::GetWheelSpins(), 1 + 5);
}

struct StampCase {
  const char* name;
  // How far the stamp lies before now; a negative age puts it in the future.
  std::chrono::seconds age;
  bool pays;
};

class DailyBonusStamp : public DailyBonusTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(DailyBonusStamp, PaysOnceWhenTheStampIsADayAndAMinuteOld) {
  const StampCase& c = GetParam();
  const auto stamped = now - c.age;
  // DailyBonusDateSet takes no time and stamps the clock's current one, so the clock is moved to
  // the wanted moment and then back before the component exists.
  engine::Clock::SetFixed(stamped);
  SaveSystem::DailyBonusDateSet();
  engine::Clock::SetFixed(now);
  SaveSystem::AddMoney(100, true);
  auto& bonus = MakeBonus();
  bonus.dailyBonus = 50000;
  CoinsProbe coins;
  bonus.GiveDailyBonus();
  // The first paying call restamps to now, so the age is zero here and nothing more is paid.
  bonus.GiveDailyBonus();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), c.pays ? 100 + 50000 : 100);
  EXPECT_EQ(SaveSystem::GetWheelSpins(), c.pays ? 6 : 1);
  EXPECT_EQ(coins.count, c.pays ? 1 : 0) << "the second check right after pays nothing more";
  EXPECT_EQ(SaveSystem::DailyBonusDateGet(), c.pays ? now : stamped);
}

// The edge lies between 1440 and 1441 minutes: exactly 24 hours is too early. A week pays one
// bonus, not seven. A stamp an hour ahead pays nothing and is left as it was.
INSTANTIATE_TEST_SUITE_P(Ages, DailyBonusStamp,
                         ::testing::Values(StampCase{"ADay", 1440min, false}, StampCase{"ADayAndAMinute", 1441min, true},
                                           StampCase{"AWeek", 7 * 24h, true},
                                           StampCase{"ClockSetBack", -1h, false}),
                         tarmac::test::CaseName());

struct BadStampCase {
  const char* name;
  // Writes the preference directly, since SaveSystem's setter could not store a malformed stamp.
  std::function<void(engine::Preferences&)> store;
};

class BadDailyBonusStamp : public DailyBonusTest, public ::testing::WithParamInterface<BadStampCase> {};

TEST_P(BadDailyBonusStamp, IsStampedAnewOnceAndTheBonusFallsDueADayAndAMinuteLater) {
  GetParam().store(engine::Preferences::Current());
  auto& bonus = MakeBonus();
  // Capture starts after the component is made, so the one warning counted comes from the checks:
  // the first replaces the stamp with now, and the next two find a valid one.
  engine::LogCapture log;
  for (int check = 0; check < 3; ++check) bonus.GiveDailyBonus();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const engine::LogLine& l) { return l.level >= engine::LogLevel::Warning; }),
            1)
      << "one line for the repair, none for the checks after it";
  EXPECT_EQ(SaveSystem::DailyBonusDateGet(), now);
  // The wait runs from the repair, so a broken stamp costs the player a full day and a minute and
  // never pays at once.
  Advance(1440min);
  bonus.GiveDailyBonus();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
  Advance(1min);
  bonus.GiveDailyBonus();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 50000);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, BadDailyBonusStamp,
    ::testing::Values(BadStampCase{"NoMoment", [](engine::Preferences& p) { p.SetString("daily_bonus_stamp", "yesterday"); }},
                      BadStampCase{"EmptyText", [](engine::Preferences& p) { p.SetString("daily_bonus_stamp", ""); }},
                      BadStampCase{"AnInt", [](engine::Preferences& p) { p.SetInt("daily_bonus_stamp", 20260101); }},
                      BadStampCase{"AFloat", [](engine::Preferences& p) { p.SetFloat("daily_bonus_stamp", 1.5f); }}),
    tarmac::test::CaseName());

TEST_F(DailyBonusTest, ChecksOnThe202ndFrameThenEvery202FramesWhileEnabled) {
  // A stamp two days old makes the bonus due from the start, so only the frame count holds it
  // back.
  engine::Clock::SetFixed(now - 2 * 24h);
  SaveSystem::DailyBonusDateSet();
  engine::Clock::SetFixed(now);
  auto& bonus = MakeBonus();
  t.Frames(201);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
  t.Frames(1);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 50000);
  EXPECT_EQ(bonus.counter, 0);

  // A day later the next check, 202 frames on, pays again; while disabled the count stands still.
  Advance(1441min);
  t.Frames(100);
  bonus.SetEnabled(false);
  t.Frames(500);
  EXPECT_EQ(bonus.counter, 100);
  bonus.SetEnabled(true);
  // The 100 frames counted before the pause still stand: 100 + 101 = 201, one short of the check.
  t.Frames(101);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 50000);
  t.Frames(1);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 100000);
  // The starting spin plus two bonuses of five.
  EXPECT_EQ(SaveSystem::GetWheelSpins(), 11);
}

/// The calendar stand-in with a week of prizes and the adapter beside it.
class DailyRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& object = t.engine().CreateObject("DailyRewards");
    calendar = &object.AddComponent<engine::DailyRewardCalendar>();
    // Day n claims the nth prize. The texts vary whether a ticket number follows the plus sign,
    // what word comes after it, and whether another number stands before it.
    calendar->prizes = {{1000, "coins"},        {1500, "coins + 2 tickets"}, {2000, "coins + many tickets"},
                        {3000, "coins"},        {1001, "1001 + 3 x"},        {500, "coins + 9 tickets"},
                        {1200, "coins + 4"}};
    object.AddComponent<game::DailyReward>();
  }

  tarmac::test::TestEngine t;
  engine::DailyRewardCalendar* calendar = nullptr;
};

TEST_F(DailyRewardTest, EachClaimPaysItsMoneyAndLargePrizesTheTicketsTheirUnitNames) {
  struct Case {
    int day;
    int money;
    int tickets;
  };
  // Day 6 names 9 tickets but pays none, as 500 is too small a prize; day 5 shows that 1001 is
  // large enough, and takes the 3 after the plus rather than the leading 1001. Days 3 and 4 are
  // large but give no number, so they pay money alone.
  const Case cases[] = {{1, 1000, 0}, {2, 1500, 2}, {3, 2000, 0}, {4, 3000, 0}, {5, 1001, 3}, {6, 500, 0}, {7, 1200, 4}};
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    const int money = SaveSystem::GetCurrentMoney();
    const int tickets = SaveSystem::GetWheelSpins();
    // Removing the time of the last claim lets the next day be claimed at once, so seven days pass
    // without moving a clock.
    t.prefs().DeleteKey(engine::DailyRewardCalendar::kLastClaimKey);
    calendar->ClaimPrize();
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), money) << "the claim is announced later";
    t.Frames(1);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + c.money);
    EXPECT_EQ(SaveSystem::GetWheelSpins(), tickets + c.tickets);
  }
  EXPECT_TRUE(log.Contains("the prize of day 4 (\"coins\") names no tickets"));
}

TEST_F(DailyRewardTest, ADisabledAdapterPaysNothing) {
  // Only the adapter is switched off; the calendar still takes the claim, and the frame below
  // gives its announcement time to arrive.
  t.engine().activeScene()->Find("DailyRewards")->GetComponent<game::DailyReward>()->SetEnabled(false);
  calendar->ClaimPrize();
  t.Frames(1);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
}

}  // namespace
