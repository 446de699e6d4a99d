/*
 * Polls the SceneController every frame and keeps the environments in step with it. A changed
 * activeScene picks the entry to show through scenesShow, a running switch hides them all, and the
 * end of a switch shows them again. lastScene and hidden record what was last applied, so objects
 * are touched only on a change.
 */
#include "game/core/ShowEnvironment.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ShowEnvironment, engine::Component)

void ShowEnvironment::Describe(engine::ClassBuilder<ShowEnvironment>& c) {
  c.Field("SceneController", &ShowEnvironment::sceneController)
      .Field("environments", &ShowEnvironment::environments)
      .Field("scenesShow", &ShowEnvironment::scenesShow);
}

void ShowEnvironment::OnCreate() {
  ClaimInstance(instance, *this);
}

void ShowEnvironment::OnStart() {
  if (!sceneController) {
    engine::Log::Error("ShowEnvironment: no SceneController set");
    return;
  }
  lastScene = sceneController->startScene;
  SetEnvironments();
}

void ShowEnvironment::OnFrame() {
  if (!sceneController) return;
  // The panel change is tested first. If the switch is still loading at that point,
  // SetEnvironments has cleared hidden, so the next frame hides everything again.
  if (lastScene != sceneController->activeScene) {
    SetEnvironments();
  } else if (sceneController->loading && !hidden) {
    HideAll();
    hidden = true;
  } else if (!sceneController->loading && hidden) {
    // A switch to the panel already shown ended on it: its surroundings come back.
    SetEnvironments();
  }
}

void ShowEnvironment::SetEnvironments() {
  const int active = sceneController->activeScene;
  // Stored even when the panel has no entry, so OnFrame does not return here and log the error
  // every frame.
  lastScene = active;
  // -1 matches no index, so an unlisted panel shows nothing. With scenesShow {2, 0}, panel 1 shows
  // environment 0, while panel 5 logs the error.
  int shown = -1;
  if (active >= 0 && active < static_cast<int>(scenesShow.size())) {
    shown = scenesShow[static_cast<std::size_t>(active)];
  } else {
    engine::Log::Error("ShowEnvironment: no environment is listed for panel " + std::to_string(active));
  }
  for (int i = 0; i < static_cast<int>(environments.size()); ++i) {
    const auto& environment = environments[static_cast<std::size_t>(i)];
    if (!environment) continue;
    if (i == shown) {
      if (active != 0) environment->transform().SetPosition({0.0f, 0.0f, 0.0f});
      environment->SetActive(true);
    } else {
      environment->SetActive(false);
    }
  }
  hidden = false;
}

void ShowEnvironment::HideAll() {
  for (const auto& environment : environments)
    if (environment) environment->SetActive(false);
}

}  // namespace game
