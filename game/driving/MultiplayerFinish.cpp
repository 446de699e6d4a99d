/*
 * Turns the crossing of the finish line into a win or a loss and settles the bet. The stake leaves
 * the saved money when the race starts, so a win only has to add the prize and a loss moves no
 * money. Both results go through the canvas: it starts hidden, and while it is active a further
 * result is dropped, so the first one stands.
 */
#include "game/driving/MultiplayerFinish.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/Helper.h"
#include "game/driving/MultiplayerCar.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

TARMAC_REGISTER_COMPONENT(MultiplayerFinish, engine::Component)

void MultiplayerFinish::Describe(engine::ClassBuilder<MultiplayerFinish>& c) {
  c.Field("canvas", &MultiplayerFinish::canvas)
      .Field("winPanel", &MultiplayerFinish::winPanel)
      .Field("lostPanel", &MultiplayerFinish::lostPanel)
      .Field("leftTheRaceTitle", &MultiplayerFinish::leftTheRaceTitle)
      .Field("winBet", &MultiplayerFinish::winBet)
      .Field("winMoneyWon", &MultiplayerFinish::winMoneyWon)
      .Field("lostBet", &MultiplayerFinish::lostBet)
      .Field("lostMoneyWon", &MultiplayerFinish::lostMoneyWon)
      .Method("ShowWin", &MultiplayerFinish::ShowWin)
      .Method("ShowLost", &MultiplayerFinish::ShowLost);
}

void MultiplayerFinish::OnCreate() {
  Show(winPanel, false);
  Show(lostPanel, false);
  // ShowWin and ShowLost take an active canvas as a result already on show, so it has to start
  // inactive.
  Show(canvas, false);
}

void MultiplayerFinish::OnStart() {
  if (GamePlayData::singlePlayer) {
    gameObject().SetActive(false);
  } else {
    SaveSystem::AddMoney(-GamePlayData::bet, false);
    engine::Log::Debug("Deduct multiplayer money bet");
  }
  engine::Vector3 position = transform().position();
  // Only z changes; the line keeps the x and y it was placed with.
  position.z = static_cast<float>(GamePlayData::distance);
  transform().SetPosition(position);
}

void MultiplayerFinish::OnTriggerEnter(engine::Collider& other) {
  if (done || other.gameObject().layer() != engine::LayerMask::NameToLayer(kPlayerLayer)) return;
  EventManager::Trigger("StopRecording");
  done = true;
  // A race scene always has its ghost; one that is missing has covered nothing.
  const float ghostDistance = MultiplayerCar::instance ? MultiplayerCar::instance->distance : 0.0f;
  // The comparison is strict: over a length of 1400 a ghost at 1399 gives a win, one at exactly
  // 1400 a loss.
  if (ghostDistance < static_cast<float>(GamePlayData::distance))
    ShowWin(false);
  else
    ShowLost();
}

void MultiplayerFinish::ShowWin(bool leftTheRace) {
  // Leaving here also skips the payment below, which keeps the prize from being added a second
  // time.
  if (canvas && canvas->activeSelf()) return;
  Show(canvas, true);
  if (leftTheRaceTitle) leftTheRaceTitle->gameObject().SetActive(leftTheRace);
  Show(winPanel, true);
  Show(lostPanel, false);
  Write(winBet, Helper::FormatN0(GamePlayData::bet));
  Write(winMoneyWon, Helper::FormatN0(GamePlayData::moneyWin));
  SaveSystem::AddMoney(GamePlayData::moneyWin, false);
}

void MultiplayerFinish::ShowLost() {
  if (canvas && canvas->activeSelf()) return;
  Show(canvas, true);
  Show(winPanel, false);
  Show(lostPanel, true);
  Write(lostBet, Helper::FormatN0(GamePlayData::bet));
  std::string lost = Helper::FormatN0(GamePlayData::bet);
  // The minus goes in front of the formatted text: a bet written as 500 shows as -500.
  Write(lostMoneyWon, lost.insert(0, 1, '-'));
}

}  // namespace game
