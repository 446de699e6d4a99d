/*
 * Picks the level layout and start marker that GamePlayData's mode and level ask for. OnCreate
 * publishes the last level index and hands the marker's transform to SceneInterface; OnStart then
 * switches the groups and layouts. LayoutCount stands apart from that path: it builds a scene only
 * to count the layouts in it.
 */
#include "game/driving/LevelsManager.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(LevelsManager, engine::Component)

void LevelsManager::Describe(engine::ClassBuilder<LevelsManager>& c) {
  c.Field("SceneInterface", &LevelsManager::sceneInterface)
      .Field("challenges", &LevelsManager::challenges)
      .Field("crates", &LevelsManager::crates)
      .Method("EnableLevel", &LevelsManager::EnableLevel);
}

int LevelsManager::LayoutCount(const std::string& scene) {
  // `built` owns this temporary scene and releases it on return, so only the count may leave the
  // function, never a pointer into the scene.
  const std::unique_ptr<engine::Scene> built = engine::SceneLoader::Load(scene, engine::SceneManager::BuildIndexOf(scene));
  if (!built) {
    engine::Log::Error("LevelsManager: the scene \"" + scene + "\" could not be built; its lessons are not counted");
    return -1;
  }
  for (const auto& root : built->roots()) {
    const auto found = root->GetComponentsInChildren<LevelsManager>(true);
    if (!found.empty()) return found.front()->gameObject().childCount();
  }
  engine::Log::Error("LevelsManager: the scene \"" + scene + "\" has no level layouts");
  return -1;
}

engine::SceneObject* LevelsManager::StartMarker(int level) const {
  // A negative level never reaches GetChild; a level with no child shows up as the null result
  // tested next.
  engine::SceneObject* layout = level >= 0 ? gameObject().GetChild(level) : nullptr;
  if (!layout) {
    engine::Log::Error("LevelsManager: there is no layout for level " + std::to_string(level) +
                       "; the scene's own start position stays");
    return nullptr;
  }
  engine::SceneObject* marker = Helper::GetChild(layout, "StartPosition");
  if (!marker)
    engine::Log::Error("LevelsManager: layout \"" + layout->name() +
                       "\" has no StartPosition; the scene's own start position stays");
  return marker;
}

void LevelsManager::HideMarker(engine::SceneObject* marker) {
  if (!marker) return;
  if (auto* renderer = marker->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

void LevelsManager::OnCreate() {
  // An index, not a count: 12 layouts give 11, and no layouts give -1. It is set before the mode
  // is looked at, so every mode gets it.
  GamePlayData::maxLevels = gameObject().childCount() - 1;
  int level = 0;
  // Mode 1 uses the chosen level and mode 0 uses layout 0; in other modes the scene's own start
  // position stays.
  if (GamePlayData::mode == 1) level = GamePlayData::level;
  else if (GamePlayData::mode != 0) return;
  engine::SceneObject* marker = StartMarker(level);
  if (!marker) return;
  if (sceneInterface) sceneInterface->startPosition = &marker->transform();
  else engine::Log::Error("LevelsManager: no SceneInterface is set; the start position is not chosen");
  HideMarker(marker);
  // GetChild cannot be null here, because StartMarker has already found a marker in the same
  // child.
  if (GamePlayData::mode == 1) gameObject().GetChild(level)->SetActive(true);
}

void LevelsManager::OnStart() {
  const bool career = GamePlayData::mode == 1;
  if (challenges) challenges->SetActive(!career);
  if (crates) crates->SetActive(!career);
  // Outside a lesson the manager's own object goes inactive, which hides every layout at once,
  // even the one EnableLevel switches on below.
  gameObject().SetActive(career);
  EnableLevel();
}

void LevelsManager::EnableLevel() {
  // Walks all the children, so exactly one layout stays on; a level outside the range leaves them
  // all hidden.
  for (int k = 0; k < gameObject().childCount(); ++k) {
    engine::SceneObject* layout = gameObject().GetChild(k);
    if (k != GamePlayData::level) {
      layout->SetActive(false);
      continue;
    }
    layout->SetActive(true);
    HideMarker(Helper::GetChild(layout, "StartPosition"));
  }
}

}  // namespace game
