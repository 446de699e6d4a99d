#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

class LevelController;

/// The free-drive challenge and crate display of a city terrain, one per scene: the challenge's
/// information, countdown, timer and result panels, the crate popup and the pointer on the
/// player's vehicle. It runs a challenge from its play button: a countdown of defaultCountdown
/// seconds with the handbrake held, then the timed run through the checkpoints (the game clock,
/// shown to the hundredth); the result pays the tier reached. Reward labels read
/// "<designers' value> x<multiplier> = <paid>". A watched double-money video ("DoubleCoins")
/// shows the reward it was asked for doubled; the video service pays the second half.
class LevelInterface : public engine::Component {
  TARMAC_COMPONENT(LevelInterface)
 public:
  /// The scene's display; a later copy destroys its own object.
  static inline engine::Ref<LevelInterface> instance;

  /// The challenge shown or run (content key "LevelController").
  engine::Ref<LevelController> levelController;
  /// Pointer on the vehicle, given by the vehicle spawner.
  engine::Ref<engine::SceneObject> arrow;
  /// Looks of the checkpoint to pass and of the one after it.
  std::shared_ptr<engine::Material> materialCheckpoint;
  std::shared_ptr<engine::Material> materialCheckpointNext;
  /// The four challenge panels: information, countdown, timer, result.
  engine::Ref<engine::SceneObject> levelInfo;
  engine::Ref<engine::SceneObject> levelStarted;
  engine::Ref<engine::SceneObject> levelTimer;
  engine::Ref<engine::SceneObject> levelCompleted;
  engine::Ref<engine::Text> timeText1, timeText2;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  engine::Ref<engine::Text> countdownText, timerText, yourTime;
  engine::Ref<engine::Text> completedMoney, completedGold, completedXP;
  /// The crate popup and its texts.
  engine::Ref<engine::SceneObject> crateHolder;
  engine::Ref<engine::Text> crateMoneyText, crateGoldText, crateXPText;
  /// The challenge result's and the crate popup's double-money buttons: each shows with its
  /// reward when a video may double it, and goes once its own doubling is paid.
  engine::Ref<engine::SceneObject> doubleChallengeButton, doubleCrateButton;
  /// The reward of the crate last picked up.
  int crateMoney = 0, crateGold = 0, crateXP = 0;
  /// Copies of the shown challenge's times and rewards.
  float time1 = 0.0f, time2 = 0.0f;
  int money1 = 0, money2 = 0, money3 = 0;
  int gold1 = 0, gold2 = 0, gold3 = 0;
  int xp1 = 0, xp2 = 0, xp3 = 0;
  /// Reward of the finished run.
  int moneyWon = 0, goldWon = 0, xpWon = 0;
  int defaultCountdown = 3;
  /// Countdown value still to show.
  int countdown = 3;
  /// Take the run's start time in the next frame.
  bool canStart = false;
  /// A run is being timed.
  bool levelInProgress = false;
  /// Game time at the run's start; elapsed run time.
  float startTime = 0.0f, t = 0.0f;
  /// The parts of the timer text.
  std::string minutes, seconds, miliseconds;

  static void Describe(engine::ClassBuilder<LevelInterface>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Hides the crate popup and every challenge panel.
  void OnStart() override;
  /// Times the run and turns the pointer to the checkpoint to pass.
  void OnFrame() override;

  /// Information panel: starts the countdown of the shown challenge.
  void ClickPlay();
  /// Countdown panel: cancels the run before it began.
  void ClickCancelStart();
  /// Timer panel: gives the run up.
  void ClickCancelLevelInProgress();
  /// Result panel: closes it.
  void ClickOK();
  /// Crate popup: closes it.
  void ClickCrateOK();
  /// Doubles the run's money by a rewarded video.
  void ClicDoubleMoneyChallenge();
  /// Doubles the crate's money by a rewarded video.
  void ClickDoubleMoneyCrate();
  /// A double-money video was watched: the doubled amount is shown.
  void DoubleCoins();

  /// A crate was picked up: shows its reward and pays it.
  void ShowCrate();
  /// Hides the four challenge panels and the pointer.
  void HideAll();
  /// Each shows its panel and hides the other three; nothing when it is shown already.
  void ShowLevelInfo();
  void ShowLevelStarted();
  void ShowLevelTimer();
  void ShowLevelCompleted();
  /// Ends the run and shows the result, as passing the last checkpoint does.
  void LevelCompleted();
  /// One countdown tick (a repeating timer by method name, every second).
  void CountdownToStart();
  /// The run begins: the timer panel, the clock and the first checkpoints.
  void StartLevel();

  /// "<value / multiplier> x<multiplier> = <value>".
  static std::string RewardLabel(int value);

 private:
  /// Which reward the last double-money video was asked for.
  enum class Doubling { None, Challenge, Crate };
  /// Shows `panel` alone of the four.
  void ShowOnly(const engine::Ref<engine::SceneObject>& panel);
  /// The challenge is idle again: not started, no run, the countdown reset, the zone shown.
  void ResetLevel();
  /// Sets the vehicle's handbrake input.
  static void Handbrake(float input);
  /// Adds a reward to the store and logs it ("<what>: +200 money, +8 gold, +12 XP").
  static void Pay(const std::string& what, int money, int gold, int xp);
  /// Asks the video service to pay `money` again.
  void AskDoubling(int money, Doubling what);

  Doubling doubling_ = Doubling::None;
};

}  // namespace game
