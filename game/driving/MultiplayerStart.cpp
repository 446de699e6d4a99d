#include "game/driving/MultiplayerStart.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/WaitSeconds.h"
#include "engine/packages/CarController.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/driving/MultiplayerRecord.h"
#include "game/driving/VehicleSpawner.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerStart, engine::Component)

void MultiplayerStart::Describe(engine::ClassBuilder<MultiplayerStart>& c) {
  c.Field("readyPanel", &MultiplayerStart::readyPanel)
      .Field("readySeconds", &MultiplayerStart::readySeconds)
      .Method("CountdownEnded", &MultiplayerStart::CountdownEnded)
      // After the spawner has brought the player's vehicle in, and before the vehicle's own
      // physics step, so the hold is in place whenever the vehicle moves.
      .Order(-10);
}

void MultiplayerStart::OnStart() {
  if (GamePlayData::singlePlayer) return;
  engine::SceneObject* player = VehicleSpawner::instance ? VehicleSpawner::instance->player.get() : nullptr;
  if (!player)
    engine::Log::Error("MultiplayerStart: the race has no player's vehicle; nothing is recorded");
  else if (!player->GetComponent<MultiplayerRecord>())
    player->AddComponent<MultiplayerRecord>();
  holding_ = true;
  Handbrake(1.0f);
  if (readyPanel) readyPanel->SetActive(true);
  StartRoutine(CountdownAfterReady());
}

engine::Routine MultiplayerStart::CountdownAfterReady() {
  co_await engine::WaitSeconds{readySeconds};
  EventManager::Trigger("StartCountdown");
}

void MultiplayerStart::OnPhysicsStep() {
  // Each step: a pedal pressed meanwhile must not take the car off the line.
  if (holding_) Handbrake(1.0f);
}

void MultiplayerStart::CountdownEnded() {
  if (started || GamePlayData::singlePlayer) return;
  started = true;
  holding_ = false;
  Handbrake(0.0f);
  EventManager::Trigger("StartRecording");
}

void MultiplayerStart::Handbrake(float input) {
  if (engine::CarController* car = VehicleSpawner::instance ? VehicleSpawner::instance->carController.get() : nullptr)
    car->handbrakeInput = input;
}

}  // namespace game
