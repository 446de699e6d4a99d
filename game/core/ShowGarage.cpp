/*
 * Works out each frame whether the active panel is missing from hiddenScenes and switches the
 * garage object only when that answer changes.
 */
#include "game/core/ShowGarage.h"

#include <algorithm>

namespace game {

TARMAC_REGISTER_COMPONENT(ShowGarage, engine::Component)

void ShowGarage::Describe(engine::ClassBuilder<ShowGarage>& c) {
  c.Field("SceneController", &ShowGarage::sceneController)
      .Field("garage", &ShowGarage::garage)
      .Field("hiddenScenes", &ShowGarage::hiddenScenes);
}

void ShowGarage::OnFrame() {
  if (!sceneController) return;
  currentActive = std::find(hiddenScenes.begin(), hiddenScenes.end(), sceneController->activeScene) == hiddenScenes.end();
  // lastActive starts true, so until a hidden panel comes up the garage keeps the state it was
  // loaded with.
  if (currentActive == lastActive) return;
  lastActive = currentActive;
  if (garage) garage->SetActive(currentActive);
}

}  // namespace game
