#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneController.h"

namespace game {

/// A button that opens a panel and remembers the one it came from for the back button.
class SwitchGarageScene : public engine::Component {
  TARMAC_COMPONENT(SwitchGarageScene)
 public:
  engine::Ref<SceneController> sceneController;

  static void Describe(engine::ClassBuilder<SwitchGarageScene>& c);
  /// The back panel becomes the shown one, then the switch to `scene` starts.
  void SwitchScene(int scene);
};

}  // namespace game
