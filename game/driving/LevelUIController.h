#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/driving/DelayedLoad.h"

namespace engine {
template <class T>
class ClassBuilder;
class SceneObject;
}

namespace game {

/// One page of the level-select panel: its direct children are the level buttons. Before the
/// first frame each button gets its level's number (one more than the level), a click listener
/// and the unlocked or locked colour; the colours are not refreshed while the garage stays
/// loaded. A click on an unlocked level loads the chosen city with that level 2 s of real time
/// later, behind the garage's loading overlay; a locked level does nothing, and once a load is
/// on its way further clicks are ignored.
class LevelUIController : public engine::Component {
  TARMAC_COMPONENT(LevelUIController)
 public:
  /// Page number, from 0.
  int levelPage = 0;
  static constexpr int levelsPerPage = 5;
  /// First level of the page.
  int levelStart = 0;
  engine::Color lockedColor{0.4f, 0.4f, 0.4f, 1.0f};
  engine::Color unlockedColor{1.0f, 1.0f, 1.0f, 1.0f};
  /// The page's buttons in hierarchy order.
  std::vector<engine::Ref<engine::Transform>> levelButtons;
  static void Describe(engine::ClassBuilder<LevelUIController>& c);
  void OnStart() override;
  void SetButtons();
  /// Plays the level whose number the button shows, when it is unlocked.
  void ClickLevel(engine::SceneObject& button);
  bool loadPending() const { return load_.pending(); }

 private:
  DelayedLoad load_;
};

}  // namespace game
