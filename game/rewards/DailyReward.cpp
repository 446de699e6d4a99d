/*
 * Joins the daily-reward calendar to the player's savings. The button only asks the calendar to
 * claim; the calendar's `onClaimPrize` signal then brings the day to `OnClaimPrizeDailyRewards`,
 * which reads the prize, works out the tickets, pays and shows the dialog. The listener exists
 * between `OnEnable` and `OnDisable`, so the component must be enabled when a claim is announced.
 */
#include "game/rewards/DailyReward.h"

#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/core/Dialogs.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(DailyReward, engine::Component)

void DailyReward::Describe(engine::ClassBuilder<DailyReward>& c) {
  c.Method("OnClaimPrizeDailyRewards", &DailyReward::OnClaimPrizeDailyRewards)
      .Method("ClickDailyReward", &DailyReward::ClickDailyReward);
}

void DailyReward::OnEnable() {
  engine::DailyRewardCalendar* calendar = engine::DailyRewardCalendar::instance();
  if (!calendar) {
    engine::Log::Error("Daily rewards: no calendar in the scene; claims will not be paid");
    return;
  }
  // Kept so that `OnDisable` removes the handle from the same calendar that issued it, whatever
  // `instance()` returns by then.
  calendar_ = calendar;
  listener_ = calendar->onClaimPrize.AddListener([this](int day) { OnClaimPrizeDailyRewards(day); });
}

void DailyReward::OnDisable() {
  // A handle of 0 means not listening, as after an `OnEnable` that found no calendar.
  if (calendar_ && listener_ != 0) calendar_->onClaimPrize.RemoveListener(listener_);
  calendar_ = nullptr;
  listener_ = 0;
}

void DailyReward::OnClaimPrizeDailyRewards(int day) {
  engine::DailyRewardCalendar* calendar = engine::DailyRewardCalendar::instance();
  if (!calendar) return;
  const engine::DailyPrize prize = calendar->GetPrize(day);
  int tickets = 0;
  if (prize.reward >= kTicketPrize) {
    // The unit "coins + 3 tickets" splits into "coins" and "3 tickets"; the second part, split at
    // the space, yields "3".
    const std::vector<std::string> parts = Helper::Explode(prize.unit, kMoneyTicketSeparator);
    if (parts.size() > 1) {
      tickets = Helper::StringToInt(Helper::Explode(parts[1], " ")[0]);
      SaveSystem::SetWheelSpins(tickets, false);
    } else {
      engine::Log::Warning("Daily rewards: the prize of day " + std::to_string(day) + " (\"" + prize.unit +
                           "\") names no tickets after \" + \"; only its money is paid");
    }
  }
  SaveSystem::AddMoney(prize.reward, false);
  engine::Log::Info("Daily reward of day " + std::to_string(day) + ": +" + Helper::FormatN0(prize.reward) + " money" +
                    (tickets != 0 ? " and +" + std::to_string(tickets) + " wheel tickets" : ""));
  // The prize is paid before this point, so a scene without dialogs loses only the message.
  if (Dialogs::instance) Dialogs::instance->ShowDialogWith(kClaimedDialog, Helper::FormatN0(prize.reward) + " " + prize.unit);
}

void DailyReward::ClickDailyReward() {
  engine::DailyRewardCalendar* calendar = engine::DailyRewardCalendar::instance();
  if (!calendar) {
    engine::Log::Error("Daily rewards: no calendar in the scene; nothing to claim");
    return;
  }
  // The claim is paid and told when the calendar announces it.
  if (calendar->CanClaim()) return calendar->ClaimPrize();
  if (Dialogs::instance) Dialogs::instance->ShowDialogs(kAlreadyClaimedDialog, false, 0, false);
  else engine::Log::Info("Daily rewards: today's prize was already claimed");
}

}  // namespace game
