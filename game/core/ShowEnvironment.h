#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneController.h"

namespace game {

/// Shows the 3D surroundings that belong to the shown panel and hides them all while a switch
/// runs. On panels other than 0 the shown one is put back at the world origin (the main menu's
/// showroom moves its scenery).
class ShowEnvironment : public engine::Component {
  TARMAC_COMPONENT(ShowEnvironment)
 public:
  /// The scene's ShowEnvironment; a later copy destroys its own object.
  static inline engine::Ref<ShowEnvironment> instance;

  engine::Ref<SceneController> sceneController;
  std::vector<engine::Ref<engine::SceneObject>> environments;
  /// For each panel number, the index of the environment shown on it.
  std::vector<int> scenesShow;
  /// Panel for which the environments were last set.
  int lastScene = 0;
  /// All environments are hidden.
  bool hidden = false;

  static void Describe(engine::ClassBuilder<ShowEnvironment>& c);
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetEnvironments();
  void HideAll();
};

}  // namespace game
