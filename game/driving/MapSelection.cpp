/*
 * Shows one map card in its locked, solo or race form and acts on its click. RefreshUI derives the
 * look from the saved unlock state whenever the card is enabled and again after a purchase. Click
 * checks the same state: it buys a locked map, and for an unlocked one writes GamePlayData and
 * then either loads the scene or hands over to the opponent search panel.
 */
#include "game/driving/MapSelection.h"

#include "game/core/Helper.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/Dialogs.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/driving/MultiplayerCanvas.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

TARMAC_REGISTER_COMPONENT(MapSelection, engine::Component)

void MapSelection::Describe(engine::ClassBuilder<MapSelection>& c) {
  c.Field("mapIndex", &MapSelection::mapIndex)
      .Field("unlockPrice", &MapSelection::unlockPrice)
      .Field("locked", &MapSelection::locked)
      .Field("topPanel", &MapSelection::topPanel)
      .Field("highscore", &MapSelection::highscore)
      .Field("isMultiplayer", &MapSelection::isMultiplayer)
      .Field("prize", &MapSelection::prize)
      .Field("bet", &MapSelection::bet)
      .Field("distance", &MapSelection::distance)
      .Field("multiplayerPanel", &MapSelection::multiplayerPanel)
      .Field("bottomPanel", &MapSelection::bottomPanel)
      .Field("prizeText", &MapSelection::prizeText)
      .Field("betText", &MapSelection::betText)
      .Field("MultiplayerCanvas", &MapSelection::multiplayerCanvas)
      .Method("RefreshUI", &MapSelection::RefreshUI)
      .Method("Click", &MapSelection::Click);
}

void MapSelection::OnEnable() { RefreshUI(); }

void MapSelection::RefreshUI() {
  // A card without a lock overlay skips the whole panel set-up, prize and bet included, and only
  // refreshes its high score.
  if (locked) {
    if (SaveSystem::IsWorldUnlocked(mapIndex, false)) {
      SetShown(locked, false);
      SetShown(topPanel, true);
      if (isMultiplayer) {
        SetShown(multiplayerPanel, true);
        SetShown(bottomPanel, false);
        // Undoes the showing just above: topPanel belongs to solo cards only, so the last call has
        // to win on a race card.
        SetShown(topPanel, false);
        if (prizeText) prizeText->text = Helper::FormatN0(prize);
        if (betText) betText->text = "BET: " + Helper::FormatN0(bet);
      } else {
        // A card unlocked while the screen is open gets back the bottom panel its lock hid.
        SetShown(bottomPanel, true);
      }
    } else {
      SetShown(locked, true);
      SetShown(bottomPanel, false);
      SetShown(topPanel, false);
      if (auto* price = locked->GetComponentInChildren<engine::Text>(true)) price->text = Helper::FormatN0(unlockPrice);
      if (isMultiplayer) {
        SetShown(multiplayerPanel, false);
        SetShown(topPanel, false);
      }
    }
  }
  if (highscore) highscore->text = Helper::FormatN0(SaveSystem::GetHighScore(mapIndex));
}

void MapSelection::Click() {
  if (!SaveSystem::IsWorldUnlocked(mapIndex, false)) {
    // When Pay returns false the click ends here and the map stays locked.
    if (!ShowGoldScene::Pay(unlockPrice, false, "race map " + std::to_string(mapIndex))) return;
    SaveSystem::UnlockWorld(mapIndex, false);
    // Comes after UnlockWorld because it reads the saved state back. The click ends with the
    // purchase; starting the map takes another one.
    RefreshUI();
    return;
  }
  // A race map is no lesson: a mode left over from a career card must not make the map's
  // driving set-up judge speed limits.
  GamePlayData::mode = 0;
  if (isMultiplayer) {
    // Checked before the race settings are written, so a card without a panel leaves the terrain,
    // bet and prize of the last choice alone.
    if (!multiplayerCanvas) {
      engine::Log::Warning("Map card " + std::to_string(mapIndex) + ": no opponent search panel is set");
      return;
    }
    GamePlayData::singlePlayer = false;
    SaveSystem::GameplayModeSet(0);
    GamePlayData::terrain = mapIndex;
    GamePlayData::distance = distance;
    GamePlayData::bet = bet;
    GamePlayData::moneyWin = prize;
    // Called last, so that the search starts with the terrain, distance, bet and prize of this
    // card already in GamePlayData.
    multiplayerCanvas->ClickMap(mapIndex);
    return;
  }
  GamePlayData::terrain = mapIndex;
  GamePlayData::singlePlayer = true;
  // The overlay goes up before the load is asked for, and there is no delay as in the level
  // select. Map 3 loads the scene "Map3".
  if (Dialogs::instance && Dialogs::instance->loadingGame) Dialogs::instance->loadingGame->SetActive(true);
  engine::SceneManager::LoadScene("Map" + std::to_string(mapIndex));
}

}  // namespace game
