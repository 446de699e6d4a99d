/*
 * Takes the double-reward button off the screen when the offer does not hold. `OnEnable` tests the
 * video and the mode, `OnStart` tests the remote switch, and the doubling event hides the button
 * after a video. `Offered` joins the same three tests into one answer and changes nothing.
 */
#include "game/rewards/HideDoubleMoneyButton.h"

#include "engine/core/ClassBuilder.h"
#include "engine/packages/RewardedVideoClient.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/ServerAppSettings.h"

namespace game {

TARMAC_REGISTER_COMPONENT(HideDoubleMoneyButton, engine::Component)

void HideDoubleMoneyButton::Describe(engine::ClassBuilder<HideDoubleMoneyButton>& c) {
  c.Method("Hide", &HideDoubleMoneyButton::Hide).Method("RewardDoubled", &HideDoubleMoneyButton::RewardDoubled);
}

void HideDoubleMoneyButton::OnEnable() {
  // Subscribed before the checks, since `Hide` may deactivate the object at once; an `OnDisable`
  // that follows then has a subscription to remove.
  EventManager::StartListening(RewardedVideoAds::kRewardDoubledEvent, {this, &HideDoubleMoneyButton::RewardDoubled});
  if (!engine::RewardedVideoClient::IsReady()) Hide();
  if (GamePlayData::mode == kPracticeMode) Hide();
}

bool HideDoubleMoneyButton::Offered() {
  return engine::RewardedVideoClient::IsReady() && GamePlayData::mode != kPracticeMode &&
         ServerAppSettings::showDoubleReward != 0;
}

void HideDoubleMoneyButton::OnStart() {
  if (ServerAppSettings::showDoubleReward == 0) Hide();
}

void HideDoubleMoneyButton::OnDisable() {
  // Names the same object and method as the call in `OnEnable`, so the two must be changed
  // together.
  EventManager::StopListening(RewardedVideoAds::kRewardDoubledEvent, {this, &HideDoubleMoneyButton::RewardDoubled});
}

void HideDoubleMoneyButton::Hide() { gameObject().SetActive(false); }

void HideDoubleMoneyButton::RewardDoubled() { Hide(); }

}  // namespace game
