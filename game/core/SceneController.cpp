/*
 * Runs a panel switch as a small state machine spread over a routine and the frame callback.
 * SwitchScene takes the loading flag and starts WaitThenFade, which waits and then hands over to
 * OnFrame by setting canFadeIn; OnFrame fades in, swaps the panels, fades out and releases the
 * flag. Both fade phases share timePassed, so each one resets it to zero when it ends.
 */
#include "game/core/SceneController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/WaitSeconds.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SceneController, engine::Component)

void SceneController::Describe(engine::ClassBuilder<SceneController>& c) {
  c.Field("scenes", &SceneController::scenes)
      .Field("startScene", &SceneController::startScene)
      .Field("loadingCanvas", &SceneController::loadingCanvas)
      .Field("loadingImage", &SceneController::loadingImage)
      .Field("fadeDuration", &SceneController::fadeDuration)
      .Field("backButtonScene", &SceneController::backButtonScene)
      .Method("SwitchScene", &SceneController::SwitchScene)
      .Method("ClickBack", &SceneController::ClickBack);
}

void SceneController::OnCreate() {
  if (loadingCanvas) loadingCanvas->SetActive(false);
}

void SceneController::OnStart() {
  for (int i = 0; i < static_cast<int>(scenes.size()); ++i) SetPanel(i, i == startScene);
  activeScene = startScene;
  if (loadingImage) {
    originalColor = loadingImage->color;
    transparentColor = originalColor;
    transparentColor.a = 0.0f;
  }
}

void SceneController::SwitchScene(int scene) {
  if (loading) return;
  if (scene < 0 || scene >= static_cast<int>(scenes.size())) {
    engine::Log::Error("SceneController: there is no panel " + std::to_string(scene) + "; the switch is ignored");
    return;
  }
  EventManager::Trigger("SlideOut");
  // Set before the routine starts, so a second call during the slide-out wait is already refused.
  loading = true;
  StartRoutine(WaitThenFade(scene));
}

void SceneController::ClickBack() {
  // SwitchScene would refuse as well, but without this check backButtonScene would still be reset
  // below and its target lost.
  if (loading) return;
  SwitchScene(backButtonScene);
  backButtonScene = 0;
}

engine::Routine SceneController::WaitThenFade(int scene) {
  co_await engine::WaitSeconds{kSlideOutSeconds};
  if (loadingCanvas) loadingCanvas->SetActive(true);
  nextScene = scene;
  if (loadingImage) loadingImage->color = transparentColor;
  canFadeIn = true;
}

void SceneController::OnFrame() {
  if (canFadeIn) {
    timePassed += kFadeStep;
    if (timePassed <= fadeDuration) {
      SetFadeColor(transparentColor, originalColor);
    } else {
      canFadeIn = false;
      timePassed = 0.0f;
      // Hiding comes first so that a switch to the panel already shown, such as 2 to 2, leaves it
      // visible.
      SetPanel(activeScene, false);
      SetPanel(nextScene, true);
      canFadeOut = true;
    }
  }
  // Not an else: the frame that swaps the panels also takes the first fade-out step, with
  // timePassed at 0.01.
  if (canFadeOut) {
    timePassed += kFadeStep;
    if (timePassed <= fadeDuration) {
      SetFadeColor(originalColor, transparentColor);
    } else {
      if (loadingCanvas) loadingCanvas->SetActive(false);
      loading = false;
      activeScene = nextScene;
      canFadeOut = false;
      timePassed = 0.0f;
    }
  }
}

void SceneController::SetPanel(int scene, bool shown) {
  if (scene < 0 || scene >= static_cast<int>(scenes.size())) return;
  if (scenes[scene]) scenes[scene]->SetActive(shown);
}

void SceneController::SetFadeColor(const engine::Color& from, const engine::Color& to) {
  // fadeDuration is a designers' value; a zero one jumps straight to the end colour.
  const float t = fadeDuration > 0.0f ? timePassed / fadeDuration : 1.0f;
  if (loadingImage) loadingImage->color = engine::Color::Lerp(from, to, t);
}

}  // namespace game
