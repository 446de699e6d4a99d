/*
 * Carries a challenge from its information panel to its payout, and shows and pays crates beside
 * it. LevelController fills in the times and rewards; ClickPlay starts a repeating countdown,
 * whose last tick calls StartLevel, and OnFrame then keeps the clock until the controller reports
 * the last checkpoint passed. ShowLevelCompleted picks the tier from that clock and pays it, and
 * ResetLevel makes the challenge playable again. Crates share Pay and the video doubling with the
 * challenge, and doubling_ remembers which of the two a video belongs to.
 */
#include "game/driving/LevelInterface.h"

#include <cstdio>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/packages/CarController.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/driving/LevelController.h"
#include "game/driving/VehicleSpawner.h"
#include "game/rewards/HideDoubleMoneyButton.h"

namespace game {
namespace {

// Must match the method name registered in Describe, since the repeating timer is started and
// cancelled by this string.
constexpr const char* kCountdownTimer = "CountdownToStart";

// Pads to two digits, 7 to "07", and never cuts: 125 stays "125". Sixteen characters hold any
// 32-bit int with its sign.
std::string D2(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// An empty reference counts as not shown.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

TARMAC_REGISTER_COMPONENT(LevelInterface, engine::Component)

void LevelInterface::Describe(engine::ClassBuilder<LevelInterface>& c) {
  c.Field("LevelController", &LevelInterface::levelController)
      .Field("arrow", &LevelInterface::arrow)
      .Field("materialCheckpoint", &LevelInterface::materialCheckpoint)
      .Field("materialCheckpointNext", &LevelInterface::materialCheckpointNext)
      .Field("levelInfo", &LevelInterface::levelInfo)
      .Field("levelStarted", &LevelInterface::levelStarted)
      .Field("levelTimer", &LevelInterface::levelTimer)
      .Field("levelCompleted", &LevelInterface::levelCompleted)
      .Field("timeText1", &LevelInterface::timeText1)
      .Field("timeText2", &LevelInterface::timeText2)
      .Field("moneyText1", &LevelInterface::moneyText1)
      .Field("moneyText2", &LevelInterface::moneyText2)
      .Field("moneyText3", &LevelInterface::moneyText3)
      .Field("countdownText", &LevelInterface::countdownText)
      .Field("timerText", &LevelInterface::timerText)
      .Field("yourTime", &LevelInterface::yourTime)
      .Field("completedMoney", &LevelInterface::completedMoney)
      .Field("completedGold", &LevelInterface::completedGold)
      .Field("completedXP", &LevelInterface::completedXP)
      .Field("crateHolder", &LevelInterface::crateHolder)
      .Field("crateMoneyText", &LevelInterface::crateMoneyText)
      .Field("crateGoldText", &LevelInterface::crateGoldText)
      .Field("crateXPText", &LevelInterface::crateXPText)
      .Field("doubleChallengeButton", &LevelInterface::doubleChallengeButton)
      .Field("doubleCrateButton", &LevelInterface::doubleCrateButton)
      .Field("defaultCountdown", &LevelInterface::defaultCountdown)
      .Field("countdown", &LevelInterface::countdown)
      .Method("ClickPlay", &LevelInterface::ClickPlay)
      .Method("ClickCancelStart", &LevelInterface::ClickCancelStart)
      .Method("ClickCancelLevelInProgress", &LevelInterface::ClickCancelLevelInProgress)
      .Method("ClickOK", &LevelInterface::ClickOK)
      .Method("ClickCrateOK", &LevelInterface::ClickCrateOK)
      .Method("ClicDoubleMoneyChallenge", &LevelInterface::ClicDoubleMoneyChallenge)
      .Method("ClickDoubleMoneyCrate", &LevelInterface::ClickDoubleMoneyCrate)
      .Method("DoubleCoins", &LevelInterface::DoubleCoins)
      .Method("ShowCrate", &LevelInterface::ShowCrate)
      .Method("HideAll", &LevelInterface::HideAll)
      .Method("LevelCompleted", &LevelInterface::LevelCompleted)
      .Method("CountdownToStart", &LevelInterface::CountdownToStart)
      .Method("StartLevel", &LevelInterface::StartLevel)
      // After the vehicle spawner (-50), which hands over the pointer.
      .Order(0);
}

void LevelInterface::OnCreate() {
  ClaimInstance(instance, *this);
}

void LevelInterface::OnEnable() {
  EventManager::StartListening(RewardedVideoAds::kDoubleCoinsEvent, {this, &LevelInterface::DoubleCoins});
}

void LevelInterface::OnDisable() {
  EventManager::StopListening(RewardedVideoAds::kDoubleCoinsEvent, {this, &LevelInterface::DoubleCoins});
}

void LevelInterface::OnStart() {
  SetShown(crateHolder, false);
  HideAll();
}

// Takes an amount that is already raised and divides to get the designers' value back: 600 at
// multiplier 3 reads "200 x3 = 600". A multiplier of 0 would divide by zero, so the amount then
// stands as its own base.
std::string LevelInterface::RewardLabel(int value) {
  const int multiplier = Data::bonusMultiplier;
  const int base = multiplier != 0 ? value / multiplier : value;
  return std::to_string(base) + " x" + std::to_string(multiplier) + " = " + std::to_string(value);
}

void LevelInterface::OnFrame() {
  // Must come before the timing below: on the first frame of a run both flags are set, and t would
  // otherwise be measured from the previous run's start.
  if (canStart) {
    startTime = engine::Time::time();
    canStart = false;
  }
  if (levelInProgress) {
    t = engine::Time::time() - startTime;
    // At t = 75.5 whole is 75, giving "01" and "15"; 7550 % 100 gives "50", so the text is
    // "01:15:50".
    const int whole = Helper::TruncToInt(t);
    minutes = D2(whole / 60);
    seconds = D2(whole % 60);
    miliseconds = D2(Helper::TruncToInt(t * 100.0f) % 100);
    SetText(timerText, minutes + ":" + seconds + ":" + miliseconds);
  }
  LevelController* challenge = levelController.get();
  // The index is checked against the list because it reaches the list's size once the last
  // checkpoint is passed. When there is no target the pointer keeps its last heading.
  if (levelInProgress && arrow && challenge && challenge->nextCheckpoint >= 0 &&
      challenge->nextCheckpoint < static_cast<int>(challenge->checkpoints.size())) {
    if (engine::SceneObject* target = challenge->checkpoints[challenge->nextCheckpoint].get())
      arrow->transform().LookAt(target->transform().position());
  }
}

// Compares addresses, not the objects referred to, so `panel` must be one of the four members
// itself; a copy would match none and hide them all.
void LevelInterface::ShowOnly(const engine::Ref<engine::SceneObject>& panel) {
  for (const auto* each : {&levelInfo, &levelStarted, &levelTimer, &levelCompleted})
    SetShown(*each, each == &panel);
}

// The crate popup is left alone, so a crate's reward stays readable when a challenge panel closes.
void LevelInterface::HideAll() {
  for (const auto* each : {&levelInfo, &levelStarted, &levelTimer, &levelCompleted}) SetShown(*each, false);
  SetShown(arrow, false);
}

void LevelInterface::ShowLevelInfo() {
  // The start zone calls this every frame; the texts are built only when the panel opens.
  if (Shown(levelInfo)) return;
  SetText(timeText1, Helper::FormatTime(time1));
  SetText(timeText2, Helper::FormatTime(time2));
  SetText(moneyText1, RewardLabel(money1));
  SetText(moneyText2, RewardLabel(money2));
  SetText(moneyText3, RewardLabel(money3));
  ShowOnly(levelInfo);
}

void LevelInterface::ShowLevelStarted() {
  if (Shown(levelStarted)) return;
  ShowOnly(levelStarted);
}

void LevelInterface::ShowLevelTimer() {
  if (Shown(levelTimer)) return;
  ShowOnly(levelTimer);
}

void LevelInterface::ShowLevelCompleted() {
  // Also keeps the reward from being paid twice: a second call while the result is up ends here.
  if (Shown(levelCompleted)) return;
  SetText(yourTime, Helper::FormatTime(t));
  // The comparisons are strict. With targets of 30 and 45 s, 29.9 pays tier 1, exactly 30 pays
  // tier 2 and exactly 45 pays tier 3. The time is the one OnFrame last measured.
  if (t < time1) moneyWon = money1, goldWon = gold1, xpWon = xp1;
  else if (t < time2) moneyWon = money2, goldWon = gold2, xpWon = xp2;
  else moneyWon = money3, goldWon = gold3, xpWon = xp3;
  SetText(completedMoney, std::to_string(moneyWon));
  SetText(completedGold, std::to_string(goldWon));
  SetText(completedXP, std::to_string(xpWon));
  Pay("Challenge completed in " + Helper::FormatTime(t), moneyWon, goldWon, xpWon);
  SetShown(doubleChallengeButton, HideDoubleMoneyButton::Offered());
  ShowOnly(levelCompleted);
  SetShown(arrow, false);
}

void LevelInterface::LevelCompleted() {
  canStart = false;
  levelInProgress = false;
  ShowLevelCompleted();
}

// Does nothing while there is no spawner or no car controller. An input of 1 holds the vehicle, 0
// releases it.
void LevelInterface::Handbrake(float input) {
  VehicleSpawner* spawner = VehicleSpawner::instance.get();
  if (spawner && spawner->carController) spawner->carController->handbrakeInput = input;
}

void LevelInterface::ClickPlay() {
  LevelController* challenge = levelController.get();
  if (!challenge) {
    engine::Log::Warning("Challenge display: play without a challenge shown; nothing starts");
    return;
  }
  challenge->CollectCheckpoints();
  if (challenge->checkpoints.empty()) {
    // Nothing to drive through: a run would end at once and pay its first tier.
    engine::Log::Warning("Challenge " + challenge->name() + " has no checkpoints; it cannot be played");
    return;
  }
  HideAll();
  // Set before the countdown starts, so other start zones leave the display alone from now on.
  challenge->started = true;
  challenge->SetInvisible();
  VehicleSpawner* spawner = VehicleSpawner::instance.get();
  if (spawner && spawner->player && !challenge->checkpoints.empty() && challenge->checkpoints.front()) {
    // Turned about the vertical only, so the vehicle stays on its wheels.
    engine::Transform& vehicle = spawner->player->transform();
    engine::Vector3 target = challenge->checkpoints.front()->transform().position();
    target.y = vehicle.position().y;
    vehicle.LookAt(target);
  }
  // The first tick comes without delay. With countdown at 3, the ticks at 0, 1 and 2 s show 3, 2
  // and 1, and the one at 3 s starts the run.
  InvokeRepeating(kCountdownTimer, 0.0f, 1.0f);
}

void LevelInterface::CountdownToStart() {
  LevelController* challenge = levelController.get();
  if (!challenge) {
    // Without a challenge nothing else would end the repetition.
    CancelInvoke(kCountdownTimer);
    return;
  }
  // The panel's being hidden marks the first tick, so the preparation is done once and not on
  // every tick.
  if (!Shown(levelStarted)) {
    challenge->nextCheckpoint = 0;
    challenge->CollectCheckpoints();
    ShowLevelStarted();
  }
  // Tested before the text is set, so 0 is never displayed.
  if (countdown <= 0) {
    CancelInvoke(kCountdownTimer);
    HideAll();
    StartLevel();
    return;
  }
  SetText(countdownText, std::to_string(countdown));
  --countdown;
  // Set again on each tick, so a handbrake input changed in between is held again from the next
  // tick.
  Handbrake(1.0f);
}

void LevelInterface::StartLevel() {
  ShowLevelTimer();
  // The flags are set, and the arrow shown, before ShowFirstCheckpoints: should the list be empty
  // by now, that call ends the run at once, clearing the flags and hiding the arrow. In the
  // reverse order the clock would go on running behind the result.
  canStart = true;
  levelInProgress = true;
  // The countdown held the vehicle; the run lets it go.
  Handbrake(0.0f);
  if (LevelController* challenge = levelController.get()) {
    challenge->nextCheckpoint = 0;
    challenge->CollectCheckpoints();
    SetShown(arrow, true);
    challenge->ShowFirstCheckpoints();
  } else {
    SetShown(arrow, true);
  }
}

// Leaves levelController in place, so callers can still reach the challenge afterwards, and hides
// no panel; each caller does that itself.
void LevelInterface::ResetLevel() {
  canStart = false;
  levelInProgress = false;
  // Without this the next play would find the countdown at 0 and start the run on its first tick.
  countdown = defaultCountdown;
  if (LevelController* challenge = levelController.get()) {
    challenge->started = false;
    challenge->SetVisible();
  }
}

void LevelInterface::ClickOK() {
  ResetLevel();
  HideAll();
}

void LevelInterface::ClickCancelStart() {
  // The timer goes first; a tick still to come would open the countdown panel again with the reset
  // value.
  CancelInvoke(kCountdownTimer);
  // StartLevel, which normally releases the handbrake, is not reached on this path.
  Handbrake(0.0f);
  ResetLevel();
  HideAll();
}

void LevelInterface::ClickCancelLevelInProgress() {
  ResetLevel();
  // Hides the checkpoints still lit. Nothing is paid for a run given up.
  if (LevelController* challenge = levelController.get()) challenge->StopLevel();
  HideAll();
}

// The crate amounts must be set before the call, already raised, since RewardLabel divides them.
// Each call pays, so it belongs to one pickup only.
void LevelInterface::ShowCrate() {
  SetText(crateMoneyText, RewardLabel(crateMoney));
  SetText(crateGoldText, RewardLabel(crateGold));
  SetText(crateXPText, RewardLabel(crateXP));
  SetShown(doubleCrateButton, HideDoubleMoneyButton::Offered());
  SetShown(crateHolder, true);
  Pay("Crate picked up", crateMoney, crateGold, crateXP);
}

void LevelInterface::Pay(const std::string& what, int money, int gold, int xp) {
  // What the result shows is what it pays: the gold and the experience too, with the money.
  SaveSystem::AddMoney(money, false);
  if (gold != 0) SaveSystem::AddGold(gold, false);
  if (xp != 0) SaveSystem::AddXP(xp, false);
  engine::Log::Info(what + ": +" + std::to_string(money) + " money, +" + std::to_string(gold) + " gold, +" +
                    std::to_string(xp) + " XP");
}

void LevelInterface::ClickCrateOK() {
  // With the amounts at 0, a reward whose popup is closed cannot be asked for again.
  crateMoney = crateGold = crateXP = 0;
  SetShown(crateHolder, false);
}

void LevelInterface::AskDoubling(int money, Doubling what) {
  if (!RewardedVideoAds::instance) {
    engine::Log::Error("Challenge display: no video service in the scene; nothing is doubled");
    return;
  }
  RewardedVideoAds& service = *RewardedVideoAds::instance;
  // The service ignores a click while another video is on screen, and with no video ready
  // nothing starts: only a video this click started doubles this reward.
  const bool busy = service.videoShowing();
  service.ClickDoubleCoins(money);
  // `busy` has to be read before the click: afterwards a video on screen could be either an older
  // one or this one. If nothing new started, doubling_ keeps its value, so an earlier request
  // still finds its reward.
  if (!busy && service.videoShowing()) doubling_ = what;
}

void LevelInterface::ClicDoubleMoneyChallenge() { AskDoubling(moneyWon, Doubling::Challenge); }

void LevelInterface::ClickDoubleMoneyCrate() { AskDoubling(crateMoney, Doubling::Crate); }

void LevelInterface::DoubleCoins() {
  // Only the reward the video was asked for is shown doubled: the service pays that one alone,
  // and the other may still be on the screen.
  // Its button goes, so the reward is doubled once.
  if (doubling_ == Doubling::Crate) {
    // Doubled in 64 bits, as 2 x 1,500,000,000 no longer fits an int. Only the text changes;
    // crateMoney keeps the single amount.
    SetText(crateMoneyText, std::to_string(Helper::Wrap32(2LL * crateMoney)));
    SetShown(doubleCrateButton, false);
  }
  if (doubling_ == Doubling::Challenge) {
    SetText(completedMoney, std::to_string(Helper::Wrap32(2LL * moneyWon)));
    SetShown(doubleChallengeButton, false);
  }
  // Forgotten after use, so a later event that belongs to neither reward changes nothing on this
  // display.
  doubling_ = Doubling::None;
}

}  // namespace game
