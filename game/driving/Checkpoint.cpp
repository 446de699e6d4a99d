/*
 * Handles one numbered point of a free-drive challenge. Enabling re-arms it and reads its number
 * again; an entering vehicle is then accepted if that number equals the challenge's
 * nextCheckpoint, which advances the challenge and hides the object.
 */
#include "game/driving/Checkpoint.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "game/driving/CheckpointManager.h"
#include "game/driving/LevelController.h"
#include "game/driving/StaticHelper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Checkpoint, engine::Component)

void Checkpoint::Describe(engine::ClassBuilder<Checkpoint>& c) {
  c.Field("LevelController", &Checkpoint::levelController);
}

void Checkpoint::OnEnable() {
  triggered = false;
  index = CheckpointManager::CheckpointNumber(gameObject().name());
}

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
  if (!StaticHelper::IsVehicle(other) || triggered) return;
  LevelController* challenge = levelController.get();
  if (!challenge || index != challenge->nextCheckpoint) return;
  // Set before the challenge is told, so a further entry cannot count this checkpoint twice until
  // it is enabled again.
  triggered = true;
  challenge->NextCheckpoint();
  gameObject().SetActive(false);
}

}  // namespace game
