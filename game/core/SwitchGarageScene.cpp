#include "game/core/SwitchGarageScene.h"

#include "engine/core/Log.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SwitchGarageScene, engine::Component)

void SwitchGarageScene::Describe(engine::ClassBuilder<SwitchGarageScene>& c) {
  c.Field("SceneController", &SwitchGarageScene::sceneController).Method("SwitchScene", &SwitchGarageScene::SwitchScene);
}

void SwitchGarageScene::SwitchScene(int scene) {
  if (!sceneController) {
    engine::Log::Error("SwitchGarageScene on " + name() + ": no SceneController set");
    return;
  }
  // A press during a running switch is ignored whole, so it must not move the back panel either.
  if (sceneController->loading) return;
  sceneController->backButtonScene = sceneController->activeScene;
  sceneController->SwitchScene(scene);
}

}  // namespace game
