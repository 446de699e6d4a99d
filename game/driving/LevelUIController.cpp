/*
 * Fills one page of level buttons and turns a click on one into a delayed scene load. OnStart
 * works out the page's first level, then SetButtons labels and colours the children and hooks each
 * button to ClickLevel. ClickLevel gets the level back from the number on the label, so the label
 * text is data as well as display. The choice travels to the next scene through GamePlayData.
 */
#include "game/driving/LevelUIController.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/Dialogs.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/driving/GameplayMode.h"
#include "game/driving/LoadingMessages.h"

namespace game {

TARMAC_REGISTER_COMPONENT(LevelUIController, engine::Component)

void LevelUIController::Describe(engine::ClassBuilder<LevelUIController>& c) {
  c.Field("levelPage", &LevelUIController::levelPage)
      .Field("lockedColor", &LevelUIController::lockedColor)
      .Field("unlockedColor", &LevelUIController::unlockedColor)
      .Method("SetButtons", &LevelUIController::SetButtons);
}

void LevelUIController::OnStart() {
  // With 5 levels a page, page 2 starts at level 10 and its first button shows 11. SetButtons
  // reads this value, so it is set first.
  levelStart = levelsPerPage * levelPage;
  SetButtons();
}

void LevelUIController::SetButtons() {
  engine::SceneObject& page = gameObject();
  for (int k = 0; k < page.childCount(); ++k) {
    engine::SceneObject* child = page.GetChild(k);
    levelButtons.emplace_back(&child->transform());
    engine::Ref<engine::SceneObject> target(child);
    if (auto* button = child->GetComponent<engine::Button>()) {
      // The click comes long after this loop, so the listener tests its Ref again before it uses
      // the button.
      button->onClick.AddListener([this, target] {
        if (target) ClickLevel(*target);
      });
    }
    if (auto* label = child->GetComponentInChildren<engine::Text>(true)) label->text = std::to_string(levelStart + k + 1);
    if (auto* picture = child->GetComponent<engine::Image>())
      picture->color = SaveSystem::IsLevelUnlocked(levelStart + k, GamePlayData::terrain) ? unlockedColor : lockedColor;
  }
}

void LevelUIController::ClickLevel(engine::SceneObject& button) {
  auto* label = button.GetComponentInChildren<engine::Text>(true);
  // Labels count from 1: the text "11" gives n = 11 and level 10. A button without a label gives
  // -1.
  const int n = label ? Helper::StringToInt(label->text) : -1;
  if (!SaveSystem::IsLevelUnlocked(n - 1, GamePlayData::terrain)) return;
  // A second load would start the city again over the first one.
  if (load_.Refuse("Level select: a level is loading already; the click is ignored")) return;
  // Written only after both checks, so an ignored click cannot change the level of a load already
  // on its way.
  GamePlayData::level = n - 1;
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
  if (Dialogs::instance) LoadingMessages::ShowOverlay(Dialogs::instance->loadingGame.get(), true);
  // The scene name is fixed at the click, not when the delayed callback runs, so a later change of
  // terrain does not redirect the load.
  load_.Begin(*this, [this, scene = GameplayMode::TerrainScene(GamePlayData::terrain)] {
    if (scene.empty()) {
      engine::Log::Error("Level select: no city " + std::to_string(GamePlayData::terrain) + "; nothing is loaded");
      load_.Drop();
      return;
    }
    engine::SceneManager::LoadScene(scene);
  });
}

}  // namespace game
