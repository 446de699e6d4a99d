/*
 * Runs one rewarded video from click to payment. A click goes through Prepare, which records the
 * kind and the amounts, and ShowRewardedVideo, which hands the client a callback; the outcome
 * returns through HandleShowResult, which pays from the recorded fields. The flag `showing_` ties
 * the two halves together: it is set just before the video is shown and cleared by the first
 * outcome.
 */
#include "game/ads/RewardedVideoAds.h"

#include <string>
#include <utility>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/packages/RewardedVideoClient.h"
#include "engine/platform/Settings.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Dialogs.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(RewardedVideoAds, engine::Component)

void RewardedVideoAds::Describe(engine::ClassBuilder<RewardedVideoAds>& c) {
  c.Method("ClickWatchVideo", &RewardedVideoAds::ClickWatchVideo)
      .Method("ClickDoubleCoins", &RewardedVideoAds::ClickDoubleCoins)
      .Method("ClickDoubleGold", &RewardedVideoAds::ClickDoubleGold)
      .Method("ClickDoubleXP", &RewardedVideoAds::ClickDoubleXP);
}

void RewardedVideoAds::OnCreate() {
  // A losing copy stops here and does not read the setting.
  if (!ClaimInstance(instance, *this)) return;
  gameId = engine::Settings::Get(kGameIdSetting);
}

void RewardedVideoAds::OnStart() { engine::RewardedVideoClient::Initialize(gameId, false); }

void RewardedVideoAds::ClickWatchVideo() { Prepare(RewardedType::InGarage, defaultMoneyToGive, 0, 0); }
void RewardedVideoAds::ClickDoubleCoins(int money) { Prepare(RewardedType::DoubleCoins, money, 0, 0); }
void RewardedVideoAds::ClickDoubleGold(int gold) { Prepare(RewardedType::DoubleGold, 0, gold, 0); }
void RewardedVideoAds::ClickDoubleXP(int xp) { Prepare(RewardedType::DoubleXP, 0, 0, xp); }

void RewardedVideoAds::Prepare(RewardedType type, int money, int gold, int xp) {
  // Two clicks before the first outcome would both pay the second click's amounts.
  if (showing_) {
    engine::Log::Info("Rewarded video: one is on screen already; the click is ignored");
    return;
  }
  // All three amounts are overwritten, so nothing is left from an earlier click:
  // ClickDoubleGold(3) after a garage video leaves money 0, gold 3 and experience 0.
  adType = type;
  moneyToGive = money;
  goldToGive = gold;
  xpToGive = xp;
  ShowRewardedVideo();
}

void RewardedVideoAds::ShowRewardedVideo() {
  // Returns before `showing_` is set, so the next click can try again.
  if (!engine::RewardedVideoClient::IsReady()) {
    ShowDialog(kNotReadyDialog);
    return;
  }
  engine::ShowOptions options;
  options.owner = engine::Ref<engine::Component>(this);
  // The client drops the result once this component is gone, so `this` is safe to hold.
  options.resultCallback = [this](engine::ShowResult result) { HandleShowResult(result); };
  // Set before Show: an outcome delivered inside that call would otherwise be ignored, and the
  // flag would then stay set and block later clicks.
  showing_ = true;
  engine::RewardedVideoClient::Show(kPlacement, std::move(options));
}

void RewardedVideoAds::HandleShowResult(engine::ShowResult result) {
  if (!showing_) {
    engine::Log::Info("Rewarded video: a further outcome of the same video is ignored");
    return;
  }
  showing_ = false;
  if (result == engine::ShowResult::Finished) {
    switch (adType) {
      case RewardedType::InGarage:
        ShowDialog(kWatchedDialog);
        SaveSystem::AddMoney(moneyToGive);
        // Returns instead of breaking, because the garage video doubles nothing and must not raise
        // RewardDoubled.
        return;
      case RewardedType::DoubleCoins:
        EventManager::Trigger(kDoubleCoinsEvent);
        SaveSystem::AddMoney(moneyToGive);
        break;
      case RewardedType::DoubleGold:
        SaveSystem::AddGold(goldToGive);
        break;
      case RewardedType::DoubleXP:
        SaveSystem::AddXP(xpToGive);
        break;
    }
    EventManager::Trigger(kRewardDoubledEvent);
    return;
  }
  // A doubling video that was skipped or failed ends silently, without payment or event; with
  // `showing_` already cleared, it can be clicked again.
  if (adType != RewardedType::InGarage) return;
  ShowDialog(result == engine::ShowResult::Skipped ? kSkippedDialog : kFailedDialog);
}

// Without Dialogs only the message is lost; a watched garage video is still paid, since
// HandleShowResult adds the money after this returns.
void RewardedVideoAds::ShowDialog(int number) {
  if (!Dialogs::instance) {
    engine::Log::Error("Rewarded video: no Dialogs in the scene to show dialog " + std::to_string(number));
    return;
  }
  Dialogs::instance->ShowDialogs(number, false, 0, false);
}

}  // namespace game
