/*
 * Fills the track card from GamePlayData and the saved records each time the card is enabled.
 * OnEnable first resets the boxes, then picks the picture, then lets the mode choose the heading,
 * targets and best result, and last writes the texts common to all modes. Nothing is watched
 * afterwards, so GamePlayData has to be complete before the card is shown.
 */
#include "game/driving/LoadingGameScreen.h"

#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"

namespace game {
namespace {

// An unset field is skipped, so a card may leave out any of its texts; SetShown does the same for
// its boxes.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string Points(int points) { return Helper::FormatN0(points) + " POINTS"; }

}  // namespace

TARMAC_REGISTER_COMPONENT(LoadingGameScreen, engine::Component)

void LoadingGameScreen::Describe(engine::ClassBuilder<LoadingGameScreen>& c) {
  c.Field("titleMode", &LoadingGameScreen::titleMode)
      .Field("titleMap", &LoadingGameScreen::titleMap)
      .Field("bgPanel", &LoadingGameScreen::bgPanel)
      .Field("backgroundImage", &LoadingGameScreen::backgroundImage)
      .Field("mapInfoBox", &LoadingGameScreen::mapInfoBox)
      .Field("bestResultBox", &LoadingGameScreen::bestResultBox)
      .Field("bestResult", &LoadingGameScreen::bestResult)
      .Field("battleBox", &LoadingGameScreen::battleBox)
      .Field("firstPlacePointsOrTime", &LoadingGameScreen::firstPlacePointsOrTime)
      .Field("secondPlacePointsOrTime", &LoadingGameScreen::secondPlacePointsOrTime)
      .Field("thirdPlacePointsOrTime", &LoadingGameScreen::thirdPlacePointsOrTime)
      .Field("firstPlaceAward", &LoadingGameScreen::firstPlaceAward)
      .Field("secondPlaceAward", &LoadingGameScreen::secondPlaceAward)
      .Field("thirdPlaceAward", &LoadingGameScreen::thirdPlaceAward);
}

void LoadingGameScreen::OnEnable() {
  // The boxes keep their state from the last showing: a battle leaves battleBox on and training
  // leaves mapInfoBox off. Without this reset the next mode would inherit them.
  SetShown(mapInfoBox, true);
  SetShown(bestResultBox, false);
  SetShown(battleBox, false);
  const int track = GamePlayData::terrain;
  // The track number indexes the picture list directly: with 3 pictures, tracks 0 to 2 pass. Any
  // other number keeps the picture already on the panel and logs a warning.
  if (track >= 0 && track < static_cast<int>(backgroundImage.size())) {
    if (bgPanel) bgPanel->sprite = backgroundImage[track];
  } else {
    engine::Log::Warning("Loading card: no picture for track " + std::to_string(track));
  }
  const bool reverse = GamePlayData::reverseTrack;
  // These numbers are track modes: 1 is time attack here, while LevelsManager takes 1 as a career
  // lesson.
  switch (GamePlayData::mode) {
    case 0: {
      SetText(titleMode, "DRIFT MODE");
      SetText(firstPlacePointsOrTime, Points(GamePlayData::firstPlacePoints));
      SetText(secondPlacePointsOrTime, Points(GamePlayData::secondPlacePoints));
      SetText(thirdPlacePointsOrTime, Points(GamePlayData::thirdPlacePoints));
      // The record is looked up by track and direction together. Zero or less counts as no record
      // and leaves the box hidden, as the reset above set it.
      const int best = SaveSystem::GetBestDrift(track, reverse);
      if (best > 0) {
        SetShown(bestResultBox, true);
        SetText(bestResult, Points(best));
      }
      break;
    }
    case 1: {
      SetText(titleMode, "TIME ATTACK");
      SetText(firstPlacePointsOrTime, Helper::FormatSeconds(GamePlayData::firstPlaceTime));
      SetText(secondPlacePointsOrTime, Helper::FormatSeconds(GamePlayData::secondPlaceTime));
      SetText(thirdPlacePointsOrTime, Helper::FormatSeconds(GamePlayData::thirdPlaceTime));
      const float best = SaveSystem::GetBestTime(track, reverse);
      // A stored time of 0 means that no run was recorded, not a perfect one, so it is not shown.
      if (best > 0.0f) {
        SetShown(bestResultBox, true);
        SetText(bestResult, Helper::FormatSeconds(best));
      }
      break;
    }
    case 2:
      SetText(titleMode, "TRAINING");
      // The target texts keep their old values here, which does not matter while the box that
      // holds them is hidden.
      SetShown(mapInfoBox, false);
      break;
    // Battle takes its targets from the same point fields as drift, but shows battleBox and no
    // best result.
    case 3:
      SetText(titleMode, "BATTLE");
      SetShown(battleBox, true);
      SetText(firstPlacePointsOrTime, Points(GamePlayData::firstPlacePoints));
      SetText(secondPlacePointsOrTime, Points(GamePlayData::secondPlacePoints));
      SetText(thirdPlacePointsOrTime, Points(GamePlayData::thirdPlacePoints));
      break;
    // An unknown mode keeps the previous heading and targets; the map title and awards below are
    // still refreshed.
    default:
      break;
  }
  SetText(titleMap, GamePlayData::mapTitle);
  SetText(firstPlaceAward, Helper::FormatN0(GamePlayData::firstPlaceAward));
  SetText(secondPlaceAward, Helper::FormatN0(GamePlayData::secondPlaceAward));
  SetText(thirdPlaceAward, Helper::FormatN0(GamePlayData::thirdPlaceAward));
}

}  // namespace game
