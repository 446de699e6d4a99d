#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/driving/DelayedLoad.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The pass dialog of a career lesson, shown on "SuccessfulParking": it pays 300 money and
/// unlocks the next level once per lesson however often the event comes, and holds the game
/// (time scale 0.001, audio paused). Its double button plays a double-money video; after a
/// watched one the reward shows doubled and the button goes, so a reward is doubled once.
/// Next reloads the terrain with the next level 2 s of real time later (after the last level
/// it acts as Exit); Exit returns to the garage behind the loading overlay. Once a load is on
/// its way further clicks are ignored.
class LevelPassed : public engine::Component {
  TARMAC_COMPONENT(LevelPassed)
 public:
  engine::Ref<engine::SceneObject> dialog;
  /// The loading overlay shown before the garage loads.
  engine::Ref<engine::SceneObject> loading;
  /// Shows the reward.
  engine::Ref<engine::Text> moneyWon;
  /// The double-money video button, hidden once the reward is doubled.
  engine::Ref<engine::SceneObject> doubleButton;
  static constexpr int levelPassedMoney = 300;

  static void Describe(engine::ClassBuilder<LevelPassed>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  /// Shows the dialog and pays the lesson, the first time in the lesson only.
  void ClickLevelPassed();
  /// The doubled reward was paid by the video service.
  void DoubleCoins();
  /// The video service's doubling was paid: the double button goes.
  void RewardDoubled();
  void ClickNextLevel();
  void ClickExit();
  void ClickDoubleMoneyLevel();
  /// The lesson was paid.
  bool paid() const { return paid_; }
  bool loadPending() const { return load_.pending(); }
  /// The dialog is shown and holds the game.
  bool holding() const { return dialog && dialog->activeSelf(); }

 private:
  void Exit();
  bool paid_ = false;
  DelayedLoad load_;
};

}  // namespace game
