/*
 * Turns one start zone into a playable challenge: OnStart measures the route and fixes targets and
 * rewards, the trigger callbacks keep a flag, and OnFrame acts on that flag by copying the numbers
 * to the shared LevelInterface. From its play button on, the display steers the zone, setting
 * started and nextCheckpoint and calling CollectCheckpoints, SetInvisible and
 * ShowFirstCheckpoints. NextCheckpoint moves the run forward, and stepping past the last
 * checkpoint hands control back to the display for the result.
 */
#include "game/driving/LevelController.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/driving/LevelInterface.h"
#include "game/driving/StaticHelper.h"

namespace game {
namespace {

// The product is formed in 64 bits, so a large reward cannot overflow int before Wrap32 brings it
// back to 32 bits. With a multiplier of 3, 200 becomes 600.
int Raised(int value) { return Helper::Wrap32(static_cast<long long>(value) * Data::bonusMultiplier); }

}  // namespace

TARMAC_REGISTER_COMPONENT(LevelController, engine::Component)

void LevelController::Describe(engine::ClassBuilder<LevelController>& c) {
  c.Field("time1", &LevelController::time1)
      .Field("time2", &LevelController::time2)
      .Field("money1", &LevelController::money1)
      .Field("money2", &LevelController::money2)
      .Field("money3", &LevelController::money3)
      .Field("gold1", &LevelController::gold1)
      .Field("gold2", &LevelController::gold2)
      .Field("gold3", &LevelController::gold3)
      .Field("xp1", &LevelController::xp1)
      .Field("xp2", &LevelController::xp2)
      .Field("xp3", &LevelController::xp3)
      .Field("speedToCoverLevel", &LevelController::speedToCoverLevel)
      .Method("NextCheckpoint", &LevelController::NextCheckpoint)
      .Method("SetVisible", &LevelController::SetVisible)
      .Method("SetInvisible", &LevelController::SetInvisible)
      .Method("StartLevel", &LevelController::StartLevel)
      .Method("StopLevel", &LevelController::StopLevel);
}

void LevelController::OnStart() {
  CollectCheckpoints();
  totalDistance = 0.0f;
  // A leg with an empty reference at either end is left out. Checkpoints at 0, 300 and 500 along a
  // line give 500, so at the default speed time1 is about 30 s and time2 about 45 s.
  for (std::size_t k = 1; k < checkpoints.size(); ++k)
    if (checkpoints[k - 1] && checkpoints[k])
      totalDistance += engine::Vector3::Distance(checkpoints[k - 1]->transform().position(),
                                                 checkpoints[k]->transform().position());
  // A speed of zero or less would divide badly; the targets are 0 instead, and as no elapsed time
  // is below 0, such a run pays tier 3.
  time1 = speedToCoverLevel > 0.0f ? totalDistance / speedToCoverLevel : 0.0f;
  time2 = time1 * 1.5f;
  StopLevel();
  // Raised in place, so this must run once per object: a second pass would multiply again.
  // LevelInterface::RewardLabel relies on the raised values when it divides.
  money1 = Raised(money1), money2 = Raised(money2), money3 = Raised(money3);
  gold1 = Raised(gold1), gold2 = Raised(gold2), gold3 = Raised(gold3);
  xp1 = Raised(xp1), xp2 = Raised(xp2), xp3 = Raised(xp3);
}

void LevelController::CollectCheckpoints() {
  // The display collects again at play, countdown and start; without the clear the list would grow
  // by a full set each time.
  checkpoints.clear();
  engine::SceneObject& zone = gameObject();
  for (int k = 0; k < zone.childCount(); ++k) {
    engine::SceneObject* child = zone.GetChild(k);
    child->SetName("Checkpoint_" + std::to_string(k));
    checkpoints.emplace_back(child);
  }
}

void LevelController::OnFrame() {
  LevelInterface* display = LevelInterface::instance.get();
  if (!display) return;
  // While another challenge counts down, runs or shows its result, this zone keeps quiet:
  // taking the display over would end that run on this one's targets and rewards.
  const LevelController* shown = display->levelController.get();
  if (shown && shown != this && shown->started) return;
  if (trigger && !started) {
    // This branch repeats every frame in the zone, and ShowLevelInfo returns early once its panel
    // is up. The copies come first because that method builds its texts from them.
    canClose = true;
    display->levelController = this;
    display->time1 = time1, display->time2 = time2;
    display->money1 = money1, display->money2 = money2, display->money3 = money3;
    display->gold1 = gold1, display->gold2 = gold2, display->gold3 = gold3;
    display->xp1 = xp1, display->xp2 = xp2, display->xp3 = xp3;
    display->ShowLevelInfo();
  } else if (canClose) {
    // Cleared so the panels are hidden once; otherwise HideAll would run every frame and take down
    // the countdown, timer and result as well.
    canClose = false;
    display->HideAll();
  }
}

void LevelController::OnTriggerEnter(engine::Collider& other) {
  if (StaticHelper::IsVehicle(other)) trigger = true;
}

void LevelController::OnTriggerStay(engine::Collider& other) {
  if (StaticHelper::IsVehicle(other)) trigger = true;
}

void LevelController::OnTriggerExit(engine::Collider& other) {
  if (StaticHelper::IsVehicle(other)) trigger = false;
}

// With five checkpoints and nextCheckpoint 2, checkpoint 2 gets the first look, 3 the second, and
// 0, 1 and 4 are hidden. At 4 only the last one shows; at 5 none does and the run ends. An empty
// list ends at once, which is why ClickPlay refuses one.
void LevelController::ShowFirstCheckpoints() {
  LevelInterface* display = LevelInterface::instance.get();
  const int count = static_cast<int>(checkpoints.size());
  for (int k = 0; k < count; ++k) {
    engine::SceneObject* checkpoint = checkpoints[k].get();
    if (!checkpoint) continue;
    const bool current = k == nextCheckpoint;
    const bool following = k == nextCheckpoint + 1;
    checkpoint->SetActive(current || following);
    if ((current || following) && display) {
      if (auto* look = checkpoint->GetComponent<engine::MeshRenderer>())
        look->SetSharedMaterial(current ? display->materialCheckpoint : display->materialCheckpointNext);
    }
  }
  if (nextCheckpoint >= count && display) {
    display->canStart = false;
    display->levelInProgress = false;
    display->ShowLevelCompleted();
  }
}

void LevelController::NextCheckpoint() {
  ++nextCheckpoint;
  ShowFirstCheckpoints();
}

void LevelController::SetZoneShown(bool shown) {
  // Only the two components are switched; the object stays active, so OnFrame goes on running.
  if (auto* look = GetComponent<engine::MeshRenderer>()) look->SetEnabled(shown);
  if (auto* volume = GetComponent<engine::BoxCollider>()) volume->SetEnabled(shown);
}

void LevelController::SetVisible() { SetZoneShown(true); }

void LevelController::SetInvisible() {
  SetZoneShown(false);
  trigger = false;
}

void LevelController::StartLevel() {
  nextCheckpoint = 0;
  ShowFirstCheckpoints();
}

void LevelController::StopLevel() {
  for (auto& checkpoint : checkpoints)
    if (checkpoint) checkpoint->SetActive(false);
}

void LevelController::ShowCheckpoints() {
  for (auto& checkpoint : checkpoints)
    if (checkpoint) checkpoint->SetActive(true);
}

}  // namespace game
