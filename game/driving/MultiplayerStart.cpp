#include "game/driving/MultiplayerStart.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/driving/MultiplayerRecord.h"
#include "game/driving/VehicleSpawner.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerStart, engine::Component)

void MultiplayerStart::Describe(engine::ClassBuilder<MultiplayerStart>& c) {
  c.Method("CountdownEnded", &MultiplayerStart::CountdownEnded)
      // After the spawner has brought the player's vehicle in.
      .Order(20);
}

void MultiplayerStart::OnStart() {
  if (GamePlayData::singlePlayer) return;
  engine::SceneObject* player = VehicleSpawner::instance ? VehicleSpawner::instance->player.get() : nullptr;
  if (!player)
    engine::Log::Error("MultiplayerStart: the race has no player's vehicle; nothing is recorded");
  else if (!player->GetComponent<MultiplayerRecord>())
    player->AddComponent<MultiplayerRecord>();
  EventManager::Trigger("StartCountdown");
}

void MultiplayerStart::CountdownEnded() {
  if (started || GamePlayData::singlePlayer) return;
  started = true;
  EventManager::Trigger("StartRecording");
}

}  // namespace game
