/*
 * Rewards a passed lesson and leads on to the next one. The "SuccessfulParking" event brings
 * ClickLevelPassed, which freezes the game, pays and unlocks; the buttons then leave through
 * load_, which accepts one load at a time. Doubling takes a detour through RewardedVideoAds, whose
 * two events come back separately: one changes the amount shown, the other removes the button.
 */
#include "game/driving/LevelPassed.h"

#include <string_view>

#include "engine/audio/AudioListener.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(LevelPassed, engine::Component)

void LevelPassed::Describe(engine::ClassBuilder<LevelPassed>& c) {
  c.Field("dialog", &LevelPassed::dialog)
      .Field("loading", &LevelPassed::loading)
      .Field("moneyWon", &LevelPassed::moneyWon)
      .Field("doubleButton", &LevelPassed::doubleButton)
      .Method("ClickLevelPassed", &LevelPassed::ClickLevelPassed)
      .Method("DoubleCoins", &LevelPassed::DoubleCoins)
      .Method("ClickNextLevel", &LevelPassed::ClickNextLevel)
      .Method("ClickExit", &LevelPassed::ClickExit)
      .Method("ClickDoubleMoneyLevel", &LevelPassed::ClickDoubleMoneyLevel);
}

void LevelPassed::OnEnable() {
  EventManager::StartListening("SuccessfulParking", {this, &LevelPassed::ClickLevelPassed});
  EventManager::StartListening(RewardedVideoAds::kDoubleCoinsEvent, {this, &LevelPassed::DoubleCoins});
  EventManager::StartListening(RewardedVideoAds::kRewardDoubledEvent, {this, &LevelPassed::RewardDoubled});
}

void LevelPassed::OnDisable() {
  EventManager::StopListening("SuccessfulParking", {this, &LevelPassed::ClickLevelPassed});
  EventManager::StopListening(RewardedVideoAds::kDoubleCoinsEvent, {this, &LevelPassed::DoubleCoins});
  EventManager::StopListening(RewardedVideoAds::kRewardDoubledEvent, {this, &LevelPassed::RewardDoubled});
}

void LevelPassed::OnStart() {
  // Undoes the hold ClickLevelPassed puts on the global time scale and audio, so the scene starts
  // at normal speed and with sound.
  engine::Time::SetTimeScale(1.0f);
  engine::AudioListener::pause = false;
  if (dialog) dialog->SetActive(false);
  if (loading) loading->SetActive(false);
}

void LevelPassed::ClickLevelPassed() {
  // The parking test raises the event on every physics step the car stands still in the box.
  if (paid_) return;
  // Set before the payout and not cleared by any method here, so repeated events pay and unlock
  // once.
  paid_ = true;
  if (dialog) dialog->SetActive(true);
  engine::AudioListener::pause = true;
  engine::Time::SetTimeScale(GamePlayData::kHeldTimeScale);
  if (moneyWon) moneyWon->text = std::to_string(levelPassedMoney);
  SaveSystem::AddMoney(levelPassedMoney, false);
  SaveSystem::UnlockNextLevel(GamePlayData::level, GamePlayData::terrain);
  // Levels count from 0 but are logged from 1: passing level 0 reports "level 2 unlocked".
  engine::Log::Info("Lesson passed: +" + std::to_string(levelPassedMoney) + " money, " +
                    (GamePlayData::level < GamePlayData::maxLevels
                         ? "level " + std::to_string(GamePlayData::level + 2) + " unlocked"
                         : std::string("the city's last lesson")));
}

// Changes the text only. With a reward of 200, ClickLevelPassed has paid 200 and the dialog now
// reads 400.
void LevelPassed::DoubleCoins() {
  if (moneyWon) moneyWon->text = std::to_string(2 * levelPassedMoney);
}

void LevelPassed::RewardDoubled() {
  if (doubleButton) doubleButton->SetActive(false);
}

void LevelPassed::ClickDoubleMoneyLevel() {
  if (!RewardedVideoAds::instance) {
    engine::Log::Error("Pass dialog: no video service in the scene; nothing is doubled");
    return;
  }
  // Asks for the single amount, not twice it, because the first half was paid when the dialog
  // opened.
  RewardedVideoAds::instance->ClickDoubleCoins(levelPassedMoney);
}

namespace {

constexpr std::string_view kRefusal = "Pass dialog: a scene is loading already; the click is ignored";

}  // namespace

void LevelPassed::ClickNextLevel() {
  // Checked ahead of the ad, so a repeated click does not show another one.
  if (load_.Refuse(kRefusal)) return;
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
  load_.Begin(*this, [this] {
    // The level is raised only when the load is due, so until then GamePlayData::level still names
    // the lesson just passed. maxLevels is the highest level reached this way: if it were 9, level
    // 8 would go on to 9, and 9 would lead to the garage.
    if (GamePlayData::level < GamePlayData::maxLevels) {
      ++GamePlayData::level;
      engine::SceneManager::LoadScene(engine::SceneManager::activeSceneIndex());
    } else {
      Exit();
    }
  });
}

void LevelPassed::ClickExit() {
  if (load_.Refuse(kRefusal)) return;
  Exit();
}

// Does not ask load_ for a refusal itself; ClickExit and ClickNextLevel have done so before
// control gets here.
void LevelPassed::Exit() {
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
  if (loading) loading->SetActive(true);
  load_.Begin(*this, [] { engine::SceneManager::LoadScene("Garage"); });
}

}  // namespace game
