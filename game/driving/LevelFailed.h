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

/// The fail dialog of a career lesson, shown on "LevelFailed" (the fourth mistake, a traffic
/// collision); its title tells which, and it holds the game (time scale 0.001, audio paused). Restart reloads the terrain
/// with the same level, Exit returns to the garage, each 2 s of real time later behind the
/// loading overlay. Once a load is on its way further clicks are ignored.
class LevelFailed : public engine::Component {
  TARMAC_COMPONENT(LevelFailed)
 public:
  engine::Ref<engine::SceneObject> dialog;
  /// The loading overlay shown before a load.
  engine::Ref<engine::SceneObject> loading;
  /// The dialog's title, which tells why the lesson failed.
  engine::Ref<engine::Text> title;
  /// The title after the last mistake the lesson allows.
  std::string mistakesTitle = "LESSON FAILED: TOO MANY MISTAKES";
  /// The title after any other fail: a traffic car hit the player's vehicle.
  std::string collisionTitle = "LESSON FAILED: YOU HIT A CAR";

  static void Describe(engine::ClassBuilder<LevelFailed>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void ClickLevelFailed();
  void ClickRestart();
  void ClickExit();
  bool loadPending() const { return load_.pending(); }
  /// The dialog is shown and holds the game.
  bool holding() const { return dialog && dialog->activeSelf(); }

 private:
  /// Loads the scene of build index `scene` after the delay.
  void StartLoad(int scene);
  DelayedLoad load_;
};

}  // namespace game
