/*
 * Hands out one prize per local date and keeps its progress in the preferences. ClaimPrize checks
 * CanClaim, takes the day from availableDay, stores the new progress and only then posts the
 * event. The prize itself is not granted here: listeners receive the day number and can look it up
 * with GetPrize.
 */
#include "engine/packages/DailyRewardCalendar.h"

#include <chrono>

#include "engine/content/StructBuilder.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace engine {

void DailyPrize::Describe(StructBuilder<DailyPrize>& s) { s.Field("reward", &DailyPrize::reward).Field("unit", &DailyPrize::unit); }

TARMAC_REGISTER_COMPONENT(DailyRewardCalendar, Component)

void DailyRewardCalendar::Describe(ClassBuilder<DailyRewardCalendar>& c) {
  c.Field("prizes", &DailyRewardCalendar::prizes)
      .Field("onClaimPrize", &DailyRewardCalendar::onClaimPrize)
      .Method("ClaimPrize", &DailyRewardCalendar::ClaimPrize);
}

void DailyRewardCalendar::OnCreate() {
  if (instance_ && instance_.get() != this) {
    Log::Warning("Daily rewards: a second calendar on " + name() + " is not used; the one on " + instance_->name() +
                 " stays");
    return;
  }
  instance_ = this;
}

int DailyRewardCalendar::Today() {
  const LocalDateTime now = Clock::Local(Clock::Now());
  const std::chrono::year_month_day date{std::chrono::year{now.year}, std::chrono::month{static_cast<unsigned>(now.month)},
                                         std::chrono::day{static_cast<unsigned>(now.day)}};
  // Counting whole days from the local date makes 23:59 and 00:01 the next morning differ by 1,
  // though only two minutes passed. 2 January 1970 gives 1.
  return static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count());
}

DailyPrize DailyRewardCalendar::GetPrize(int day) const {
  if (day < 1 || day > static_cast<int>(prizes.size())) {
    Log::Warning("Daily rewards: no prize for day " + std::to_string(day) + " (the calendar has " +
                 std::to_string(prizes.size()) + " days)");
    return {};
  }
  return prizes[static_cast<std::size_t>(day - 1)];
}

int DailyRewardCalendar::availableDay() const {
  const int day = Preferences::Current().GetInt(kDayKey, 1);
  // A stored day may no longer fit the list: a saved 7 with only 5 prizes falls back to day 1.
  return day >= 1 && day <= static_cast<int>(prizes.size()) ? day : 1;
}

bool DailyRewardCalendar::CanClaim() const {
  const Preferences& prefs = Preferences::Current();
  // The comparison is strict, so a date earlier than the last claim does not open a new one.
  return !prefs.HasKey(kLastClaimKey) || Today() > prefs.GetInt(kLastClaimKey);
}

void DailyRewardCalendar::ClaimPrize() {
  if (prizes.empty()) {
    Log::Warning("Daily rewards: the calendar on " + name() + " has no prizes");
    return;
  }
  if (!CanClaim()) {
    Log::Info("Daily rewards: today's prize was already claimed");
    return;
  }
  // Read before kDayKey is overwritten, because the event must carry the claimed day, not the
  // next.
  const int day = availableDay();
  Preferences& prefs = Preferences::Current();
  prefs.SetInt(kLastClaimKey, Today());
  // With 7 prizes, day 3 leads to 4 and day 7 to 7 % 7 + 1 = 1. The empty check above keeps the
  // divisor from being zero.
  prefs.SetInt(kDayKey, day % static_cast<int>(prizes.size()) + 1);
  Ref<DailyRewardCalendar> self = this;
  Engine::Current().Post(this, [self, day] { self->onClaimPrize.Invoke(day); });
}

}  // namespace engine
