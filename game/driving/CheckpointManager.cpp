/*
 * Drives a lesson's route from a single position, _index, which starts at 0 and grows by one for
 * each accepted checkpoint. InitCheckpoints clears the display and shows the pair at that
 * position; Next then hides the passed entry, moves on and shows the new pair, or the parking box
 * once the list is used up. Show decides between switching a renderer and switching a whole
 * object.
 */
#include "game/driving/CheckpointManager.h"

#include <cctype>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Helper.h"
#include "game/driving/WaitPoint.h"

namespace game {

TARMAC_REGISTER_COMPONENT(CheckpointManager, engine::Component)

void CheckpointManager::Describe(engine::ClassBuilder<CheckpointManager>& c) {
  c.Field("_checkpoints", &CheckpointManager::_checkpoints)
      .Field("_firstCheckpoint", &CheckpointManager::_firstCheckpoint)
      .Field("_secondCheckpoint", &CheckpointManager::_secondCheckpoint)
      .Field("_finalCheckpoint", &CheckpointManager::_finalCheckpoint)
      .Field("_checkpointArrows", &CheckpointManager::_checkpointArrows)
      .Method("ShowTwoCheckpoints", &CheckpointManager::ShowTwoCheckpoints)
      .Method("ShowCheckpoint", &CheckpointManager::ShowCheckpoint)
      .Method("HideCheckpoint", &CheckpointManager::HideCheckpoint)
      .Method("ActivateFinalCheckpoint", &CheckpointManager::ActivateFinalCheckpoint)
      .Method("InitCheckpoints", &CheckpointManager::InitCheckpoints);
}

void CheckpointManager::OnCreate() {
  InitCheckpoints();
  if (_finalCheckpoint) _finalCheckpoint->SetActive(false);
}

engine::SceneObject* CheckpointManager::At(int index) const {
  // Lookups by position come through here, so callers need one null test for both an out-of-range
  // position and an empty entry.
  if (index < 0 || index >= count()) return nullptr;
  return _checkpoints[static_cast<std::size_t>(index)].get();
}

void CheckpointManager::InitCheckpoints() {
  for (int i = 0; i < count(); ++i) {
    engine::SceneObject* checkpoint = At(i);
    if (!checkpoint) continue;
    if (_checkpointArrows) checkpoint->SetActive(false);
    else if (auto* renderer = checkpoint->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
  }
  ShowTwoCheckpoints();
}

void CheckpointManager::Show(int index, const std::shared_ptr<engine::Material>& look) {
  engine::SceneObject* checkpoint = At(index);
  if (!checkpoint) return;
  if (_checkpointArrows) {
    ShowCheckpoint(index);
    return;
  }
  auto* renderer = checkpoint->GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  renderer->SetEnabled(true);
  // A checkpoint that carries a WaitPoint keeps its own material; the others take the given look,
  // if there is one.
  if (!checkpoint->GetComponent<WaitPoint>() && look) renderer->SetSharedMaterial(look);
}

void CheckpointManager::ShowTwoCheckpoints() {
  Show(_index, _firstCheckpoint);
  if (_index + 1 < count()) Show(_index + 1, _secondCheckpoint);
}

bool CheckpointManager::Next(int index) {
  // The argument is a number counted from 1 while _index is a position counted from 0: at _index 2
  // only number 3 is accepted. Widening to long long keeps the + 1 from overflowing.
  if (_index >= count() || static_cast<long long>(index) != static_cast<long long>(_index) + 1) return false;
  HideCheckpoint(_index);
  ++_index;
  if (_index < count()) ShowTwoCheckpoints();
  else ActivateFinalCheckpoint();
  return true;
}

void CheckpointManager::ShowCheckpoint(int index) {
  if (engine::SceneObject* checkpoint = At(index)) checkpoint->SetActive(true);
}

void CheckpointManager::HideCheckpoint(int index) {
  if (engine::SceneObject* checkpoint = At(index)) checkpoint->SetActive(false);
}

void CheckpointManager::ActivateFinalCheckpoint() {
  if (_finalCheckpoint) _finalCheckpoint->SetActive(true);
}

int CheckpointManager::CheckpointNumber(std::string_view name) {
  // For "Gate12b3" begin stops at 4 and end at 6, which gives 12. The casts to unsigned char are
  // needed because std::isdigit is undefined for negative char values.
  std::size_t begin = 0;
  while (begin < name.size() && !std::isdigit(static_cast<unsigned char>(name[begin]))) ++begin;
  std::size_t end = begin;
  while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
  int number = 0;
  if (begin == end || !Helper::TryParseInt(name.substr(begin, end - begin), number)) return 0;
  return number;
}

}  // namespace game
