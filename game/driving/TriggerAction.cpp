/*
 * Splits the checkpoints between the two trigger events. Without arrows, entry handles every
 * number; with arrows, exit handles all but the number equal to the route's count, which is left
 * to entry. The two conditions exclude each other, so for a given setting and count a checkpoint
 * acts on one of the events only.
 */
#include "game/driving/TriggerAction.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/driving/StaticHelper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TriggerAction, engine::Component)

void TriggerAction::Describe(engine::ClassBuilder<TriggerAction>&) {}

void TriggerAction::OnCreate() {
  engine::SceneObject* parent = gameObject().parent();
  _checkpointManager = parent ? parent->GetComponent<CheckpointManager>() : nullptr;
  if (!_checkpointManager) engine::Log::Warning("Checkmanager can't be found!");
}

void TriggerAction::OnTriggerEnter(engine::Collider& other) {
  if (!_checkpointManager || !StaticHelper::IsVehicle(other)) return;
  num = CheckpointManager::CheckpointNumber(name());
  // With arrows and a count of 5, checkpoint 5 acts here and checkpoints 1 to 4 wait for the exit.
  if (!_checkpointManager->_checkpointArrows || num == _checkpointManager->count()) Act();
}

void TriggerAction::OnTriggerExit(engine::Collider& other) {
  if (!_checkpointManager || !StaticHelper::IsVehicle(other) || !_checkpointManager->_checkpointArrows) return;
  num = CheckpointManager::CheckpointNumber(name());
  if (num != _checkpointManager->count()) Act();
}

void TriggerAction::Act() {
  _checkpointManager->Next(num);
  if (StaticHelper::instance) StaticHelper::instance->lastCheckpoint = num;
}

}  // namespace game
