/*
 * Turns a click on the mode panel into a choice of mode and city and acts on it. The four click
 * handlers write GamePlayData::mode and terrain, then call LoadGame for free drive or open the
 * level-select panel for career. LoadGame shows the overlay, calls the interstitial and leaves the
 * scene change to DelayedLoad; while that is pending, the handlers return before they touch the
 * shared choice.
 */
#include "game/driving/GameplayMode.h"

#include <array>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Analytics.h"
#include "game/ads/AdsManager.h"
#include "game/core/Dialogs.h"
#include "game/core/GamePlayData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(GameplayMode, engine::Component)

void GameplayMode::Describe(engine::ClassBuilder<GameplayMode>& c) {
  c.Field("SceneController", &GameplayMode::sceneController)
      .Method("ClickCity1", &GameplayMode::ClickCity1)
      .Method("ClickCity2", &GameplayMode::ClickCity2)
      .Method("ClickCity1Career", &GameplayMode::ClickCity1Career)
      .Method("ClickCity2Career", &GameplayMode::ClickCity2Career)
      .Method("OpenScene", &GameplayMode::OpenScene)
      .Method("LoadGame", &GameplayMode::LoadGame);
}

void GameplayMode::OnEnable() { engine::Analytics::CustomEvent("showModeSelection"); }

void GameplayMode::ClickCity1() {
  if (Refused()) return;
  GamePlayData::mode = 0;
  GamePlayData::terrain = 0;
  LoadGame();
}

void GameplayMode::ClickCity2() {
  if (Refused()) return;
  GamePlayData::mode = 0;
  GamePlayData::terrain = 1;
  LoadGame();
}

void GameplayMode::ClickCity1Career() {
  if (Refused()) return;
  GamePlayData::mode = 1;
  GamePlayData::terrain = 0;
  // Opening a panel leaves load_ untouched, so later clicks on the mode panel are still accepted.
  OpenScene(kLevelSelectPanel);
}

void GameplayMode::ClickCity2Career() {
  if (Refused()) return;
  GamePlayData::mode = 1;
  GamePlayData::terrain = 1;
  OpenScene(kLevelSelectPanel);
}

void GameplayMode::OpenScene(int scene) {
  if (!sceneController) {
    engine::Log::Error("GameplayMode: no panel switcher to open panel " + std::to_string(scene));
    return;
  }
  sceneController->SwitchScene(scene);
}

namespace {

// The city numbers of GamePlayData::terrain and their scenes, in one table.
constexpr std::array<std::string_view, 2> kTerrainScenes = {"Terrain1", "Terrain2"};

}  // namespace

std::string GameplayMode::TerrainScene(int terrain) {
  // Both ends are tested before the cast, since a negative number turned into std::size_t would
  // index far past the table.
  if (terrain < 0 || terrain >= static_cast<int>(kTerrainScenes.size())) return "";
  return std::string(kTerrainScenes[static_cast<std::size_t>(terrain)]);
}

int GameplayMode::TerrainNumber(std::string_view scene) {
  for (std::size_t i = 0; i < kTerrainScenes.size(); ++i)
    if (kTerrainScenes[i] == scene) return static_cast<int>(i);
  return -1;
}

bool GameplayMode::Refused() const {
  // A second click would change the city under the load on its way, or load it twice.
  return load_.Refuse("GameplayMode: a city is loading already; the click is ignored");
}

void GameplayMode::LoadGame() {
  // LoadGame is also bound as a method of its own, so it repeats the test that the city handlers
  // have already made.
  if (Refused()) return;
  if (Dialogs::instance && Dialogs::instance->loadingGame) Dialogs::instance->loadingGame->SetActive(true);
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
  // The scene name is captured now, before the wait, so a later change of GamePlayData::terrain
  // cannot redirect the load.
  load_.Begin(*this, [this, scene = TerrainScene(GamePlayData::terrain)] {
    if (scene.empty()) {
      engine::Log::Error("GameplayMode: no city " + std::to_string(GamePlayData::terrain) + "; nothing is loaded");
      // This branch alone clears the pending flag; when a scene is loaded the flag stays set and
      // further clicks are still refused.
      load_.Drop();
      return;
    }
    engine::SceneManager::LoadScene(scene);
  });
}

}  // namespace game
