#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/driving/DelayedLoad.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The pause dialog of a driving scene: pause holds the game (time scale 0.001, audio paused),
/// resume lets it go on (time scale 1, audio on). Opened from the walking character's controls
/// it also shows the dialog's parent, when hidden, and hides it again on resume. While the pass
/// or fail dialog of the scene holds the game the pause button does nothing. Exit returns to the garage
/// 2 s of real time later behind the loading overlay; once that load is on its way further
/// clicks are ignored.
class Pause : public engine::Component {
  TARMAC_COMPONENT(Pause)
 public:
  engine::Ref<engine::SceneObject> dialog;
  /// The loading overlay shown before the garage loads.
  engine::Ref<engine::SceneObject> loading;
  /// The pause was opened from the walking character's controls.
  bool fromTPC = false;

  static void Describe(engine::ClassBuilder<Pause>& c);
  void OnStart() override;
  void ClickPause();
  void ClickPauseTPC();
  void ClickResume();
  void ClickExit();
  bool loadPending() const { return load_.pending(); }

 private:
  /// The pass or the fail dialog of the scene is shown.
  static bool AnotherDialogHolds();
  DelayedLoad load_;
  /// The walking character's pause showed the dialog's parent, so its resume hides it again.
  bool parentShownForTPC_ = false;
};

}  // namespace game
