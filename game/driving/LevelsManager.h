#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/driving/SceneInterface.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The career level layouts of a terrain: its direct children, child k being level k, each with
/// a "StartPosition" marker. Their number is the terrain's lesson count: it sets
/// `GamePlayData::maxLevels` when the terrain loads, and `LayoutCount` reads it before. A career lesson shows only the chosen level's layout and starts on
/// its marker with the free-drive challenges and crates off; free drive starts on layout 0's
/// marker with every layout hidden and the challenges and crates on.
class LevelsManager : public engine::Component {
  TARMAC_COMPONENT(LevelsManager)
 public:
  /// The scene's start-position holder (content key "SceneInterface").
  engine::Ref<SceneInterface> sceneInterface;
  /// The free-drive challenges group; may be absent.
  engine::Ref<engine::SceneObject> challenges;
  /// The free-drive crates group; may be absent.
  engine::Ref<engine::SceneObject> crates;

  static void Describe(engine::ClassBuilder<LevelsManager>& c);
  /// The number of level layouts in the content of the build scene `scene`, read without making
  /// it live; -1 (logged) when the scene cannot be built or holds no LevelsManager.
  static int LayoutCount(const std::string& scene);
  /// Takes the last level's index from the layouts, then points the start position at the marker of the layout the mode asks for.
  void OnCreate() override;
  /// Switches the groups and the layouts for the mode.
  void OnStart() override;
  /// Shows the layout of the current level and hides the others.
  void EnableLevel();

 private:
  /// Layout `level`'s "StartPosition" marker, or nullptr (logged) when there is none.
  engine::SceneObject* StartMarker(int level) const;
  /// Hides a marker's mesh renderer, when it has one.
  static void HideMarker(engine::SceneObject* marker);
};

}  // namespace game
