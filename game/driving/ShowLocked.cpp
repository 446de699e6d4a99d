/*
 * Takes one track card from its lock state to the scene load. At start it fills in the texts and
 * asks the save system which view to show; a paid unlock is saved and switches the view. Play
 * copies the card's settings into the static GamePlayData, builds the scene name and starts a
 * delayed `LoadScene`. The name is kept in a member because the timer calls that method without
 * arguments.
 */
#include "game/driving/ShowLocked.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ShowLocked, engine::Component)

void ShowLocked::Describe(engine::ClassBuilder<ShowLocked>& c) {
  c.Field("terrainNumber", &ShowLocked::terrainNumber)
      .Field("reverseTrack", &ShowLocked::reverseTrack)
      .Field("moneyPrice", &ShowLocked::moneyPrice)
      .Field("goldPrice", &ShowLocked::goldPrice)
      .Field("showLocked", &ShowLocked::showLocked)
      .Field("showPlay", &ShowLocked::showPlay)
      .Field("moneyPriceText", &ShowLocked::moneyPriceText)
      .Field("goldPriceText", &ShowLocked::goldPriceText)
      .Field("mapTitle", &ShowLocked::mapTitle)
      .Field("timeLimit", &ShowLocked::timeLimit)
      .Field("trackReward", &ShowLocked::trackReward)
      .Field("firstPlacePoints", &ShowLocked::firstPlacePoints)
      .Field("secondPlacePoints", &ShowLocked::secondPlacePoints)
      .Field("thirdPlacePoints", &ShowLocked::thirdPlacePoints)
      .Field("firstPlaceTime", &ShowLocked::firstPlaceTime)
      .Field("secondPlaceTime", &ShowLocked::secondPlaceTime)
      .Field("thirdPlaceTime", &ShowLocked::thirdPlaceTime)
      .Field("firstPlaceAward", &ShowLocked::firstPlaceAward)
      .Field("secondPlaceAward", &ShowLocked::secondPlaceAward)
      .Field("thirdPlaceAward", &ShowLocked::thirdPlaceAward)
      .Field("isDriftMode", &ShowLocked::isDriftMode)
      .Field("isTimeAttack", &ShowLocked::isTimeAttack)
      .Field("isPractice", &ShowLocked::isPractice)
      .Field("isMultiplayer", &ShowLocked::isMultiplayer)
      .Method("UnlockWorldMoney", &ShowLocked::UnlockWorldMoney)
      .Method("UnlockWorldGold", &ShowLocked::UnlockWorldGold)
      .Method("ClickPlay", &ShowLocked::ClickPlay)
      .Method("LoadScene", &ShowLocked::LoadScene);
}

void ShowLocked::OnStart() {
  if (moneyPriceText) moneyPriceText->text = Helper::FormatN0(moneyPrice);
  if (goldPriceText) goldPriceText->text = Helper::FormatN0(goldPrice);
  engine::SceneObject* title = gameObject().FindChild("Title");
  // A card without a "Title" child, or whose child has no text, keeps an empty reference and
  // simply shows no title.
  titleText = title ? title->GetComponent<engine::Text>() : nullptr;
  if (titleText) titleText->text = mapTitle;
  ShowView(SaveSystem::IsWorldUnlocked(terrainNumber, reverseTrack));
}

// The two views exclude each other; either object may be unassigned.
void ShowLocked::ShowView(bool unlocked) {
  if (showLocked) showLocked->SetActive(!unlocked);
  if (showPlay) showPlay->SetActive(unlocked);
}

void ShowLocked::Unlock(bool gold) {
  // Checked before paying, so a second tap on an open track costs nothing.
  if (SaveSystem::IsWorldUnlocked(terrainNumber, reverseTrack)) return;
  // A payment that does not go through leaves the track locked and the view as it was. The unlock
  // is recorded only after `Pay` succeeds.
  if (!ShowGoldScene::Pay(gold ? goldPrice : moneyPrice, gold, "the track " + mapTitle)) return;
  SaveSystem::UnlockWorld(terrainNumber, reverseTrack);
  ShowView(true);
}

void ShowLocked::UnlockWorldMoney() { Unlock(false); }

void ShowLocked::UnlockWorldGold() { Unlock(true); }

void ShowLocked::ClickPlay() {
  // The settings are handed over before the lock check below, so GamePlayData holds this card's
  // values even when the track is locked and no load follows.
  GamePlayData::terrain = terrainNumber;
  GamePlayData::vehicle = Data::selectedVehicle;
  // The first set flag wins, in the order drift, time attack, practice, multiplayer. With none
  // set, the mode keeps its earlier value.
  if (isDriftMode) GamePlayData::mode = 0;
  else if (isTimeAttack) GamePlayData::mode = 1;
  else if (isPractice) GamePlayData::mode = 2;
  else if (isMultiplayer) GamePlayData::mode = 3;
  GamePlayData::mapTitle = mapTitle;
  GamePlayData::timeLimit = timeLimit;
  GamePlayData::trackReward = trackReward;
  GamePlayData::reverseTrack = reverseTrack;
  GamePlayData::firstPlacePoints = firstPlacePoints;
  GamePlayData::firstPlaceTime = firstPlaceTime;
  GamePlayData::firstPlaceAward = firstPlaceAward;
  GamePlayData::secondPlacePoints = secondPlacePoints;
  GamePlayData::secondPlaceTime = secondPlaceTime;
  GamePlayData::secondPlaceAward = secondPlaceAward;
  GamePlayData::thirdPlacePoints = thirdPlacePoints;
  GamePlayData::thirdPlaceTime = thirdPlaceTime;
  GamePlayData::thirdPlaceAward = thirdPlaceAward;
  // GamePlayData is static, so the result flags of an earlier race are reset here.
  GamePlayData::isPlayerWinner = false;
  GamePlayData::opponentFinished = false;
  // Scene names count from 1 while `terrainNumber` counts from 0: number 2 gives "Track3", or
  // "Track3_Reverse" for the reverse variant.
  sceneName = "Track" + std::to_string(terrainNumber + 1) + (reverseTrack ? "_Reverse" : "");
  if (!SaveSystem::IsWorldUnlocked(terrainNumber, reverseTrack)) {
    engine::Log::Warning("Track card: " + sceneName + " is locked; it does not load");
    return;
  }
  // One load at a time: a second tap while the first is on its way changes nothing.
  if (IsInvoking("LoadScene")) return;
  // The overlay goes up before the timer starts, so it covers the waiting time as well as the
  // load.
  if (Dialogs::instance && Dialogs::instance->loadingGame) Dialogs::instance->loadingGame->SetActive(true);
  Invoke("LoadScene", kLoadDelay);
}

void ShowLocked::LoadScene() {
  // A negative index means the build has no such scene. The overlay raised by `ClickPlay` is then
  // taken down again, or the player would stay behind it.
  if (engine::SceneManager::BuildIndexOf(sceneName) < 0) {
    engine::Log::Error("Track card: no scene \"" + sceneName + "\" in the build");
    if (Dialogs::instance && Dialogs::instance->loadingGame) Dialogs::instance->loadingGame->SetActive(false);
    return;
  }
  engine::SceneManager::LoadScene(sceneName);
}

}  // namespace game
