/*
 * Pays money and wheel tickets when enough time has passed since the stamp kept by `SaveSystem`.
 * `OnEnable` makes sure a stamp exists and turns the polling on, `OnFrame` counts frames, and
 * `GiveDailyBonus` decides by the clock.
 */
#include "game/rewards/DailyBonus.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(DailyBonus, engine::Component)

void DailyBonus::Describe(engine::ClassBuilder<DailyBonus>& c) {
  c.Field("dailyBonus", &DailyBonus::dailyBonus)
      .Field("dailyBonusTickets", &DailyBonus::dailyBonusTickets)
      .Field("ticks", &DailyBonus::ticks)
      .Method("GiveDailyBonus", &DailyBonus::GiveDailyBonus);
}

void DailyBonus::OnCreate() {
  ClaimInstance(instance, *this);
}

void DailyBonus::OnEnable() {
  // With no stamp the last bonus reads as "now" for ever: start the clock on the first run.
  if (!SaveSystem::DailyBonusDateIsSet()) SaveSystem::DailyBonusDateSet();
  canCheck = true;
}

void DailyBonus::OnFrame() {
  if (!canCheck) return;
  // With `ticks` at 200 the counter climbs from 0 to 201 in 201 frames, and the next frame makes
  // the check.
  if (counter > ticks) {
    counter = 0;
    GiveDailyBonus();
  } else {
    ++counter;
  }
}

void DailyBonus::GiveDailyBonus() {
  currentDate = engine::Clock::Now();
  const double minutes = std::chrono::duration<double, std::ratio<60>>(currentDate - SaveSystem::DailyBonusDateGet()).count();
  // The minutes keep their fraction: 1440.5 is too early, 1441.0 pays. A stamp later than now
  // gives a negative number and pays nothing.
  if (minutes < kMinutesBetween) return;
  SaveSystem::DailyBonusDateSet();
  SaveSystem::AddMoney(dailyBonus, false);
  SaveSystem::SetWheelSpins(dailyBonusTickets, false);
  engine::Log::Info("Daily bonus: +" + Helper::FormatN0(dailyBonus) + " money and +" + std::to_string(dailyBonusTickets) +
                    " wheel tickets");
}

}  // namespace game
