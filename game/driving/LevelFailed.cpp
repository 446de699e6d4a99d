/*
 * Shows the fail dialog when the "LevelFailed" event arrives, freezes the game behind it and
 * leaves through a delayed scene load. Both buttons go through StartLoad, where load_ lets one
 * load through and turns later clicks away.
 */
#include "game/driving/LevelFailed.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/driving/LoadingMessages.h"

namespace game {

TARMAC_REGISTER_COMPONENT(LevelFailed, engine::Component)

void LevelFailed::Describe(engine::ClassBuilder<LevelFailed>& c) {
  c.Field("dialog", &LevelFailed::dialog)
      .Field("loading", &LevelFailed::loading)
      .Field("title", &LevelFailed::title)
      .Field("mistakesTitle", &LevelFailed::mistakesTitle)
      .Field("collisionTitle", &LevelFailed::collisionTitle)
      .Method("ClickLevelFailed", &LevelFailed::ClickLevelFailed)
      .Method("ClickRestart", &LevelFailed::ClickRestart)
      .Method("ClickExit", &LevelFailed::ClickExit);
}

void LevelFailed::OnEnable() { EventManager::StartListening("LevelFailed", {this, &LevelFailed::ClickLevelFailed}); }

void LevelFailed::OnDisable() { EventManager::StopListening("LevelFailed", {this, &LevelFailed::ClickLevelFailed}); }

void LevelFailed::OnStart() {
  // Time scale and audio pause are global, not the dialog's own, so the hold of an earlier dialog
  // is undone here before play begins.
  engine::Time::SetTimeScale(1.0f);
  engine::AudioListener::pause = false;
  if (dialog) dialog->SetActive(false);
  if (loading) loading->SetActive(false);
}

void LevelFailed::ClickLevelFailed() {
  // The feed fails the lesson at the last allowed mistake; any other fail is a traffic car's.
  // The first reason stands when another fail follows.
  if (title && !holding())
    title->text = GamePlayData::infractions >= GamePlayData::maxInfractions ? mistakesTitle : collisionTitle;
  // Comes after the title: holding() reads the dialog's active state, so showing it first would
  // make the new reason look like a second fail.
  if (dialog) dialog->SetActive(true);
  engine::AudioListener::pause = true;
  engine::Time::SetTimeScale(GamePlayData::kHeldTimeScale);
}

void LevelFailed::ClickRestart() { StartLoad(engine::SceneManager::activeSceneIndex()); }

void LevelFailed::ClickExit() { StartLoad(engine::SceneManager::BuildIndexOf("Garage")); }

void LevelFailed::StartLoad(int scene) {
  // Tested before anything else, so a repeated click brings up neither another overlay nor another
  // ad.
  if (load_.Refuse("Fail dialog: a scene is loading already; the click is ignored")) return;
  // A restart plays the lesson again: the overlay shows a lesson tip.
  LoadingMessages::ShowOverlay(loading.get(), scene == engine::SceneManager::activeSceneIndex());
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
  // The index is captured by value because the callback runs after this method has returned.
  load_.Begin(*this, [scene] { engine::SceneManager::LoadScene(scene); });
}

}  // namespace game
