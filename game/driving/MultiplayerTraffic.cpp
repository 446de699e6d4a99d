/*
 * Lays out a race's traffic once at the start and afterwards only retires cars. Each group is one
 * template instance whose children get their speed from their lane name and are collected in a
 * single list. The physics step walks that list and compares each car with the main camera, so
 * without a camera the cars are spawned but stay active.
 */
#include "game/driving/MultiplayerTraffic.h"

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/GamePlayData.h"
#include "game/driving/MultiplayerTrafficCar.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerTraffic, engine::Component)

void MultiplayerTraffic::Describe(engine::ClassBuilder<MultiplayerTraffic>& c) {
  c.Field("trafficCars", &MultiplayerTraffic::trafficCars).Field("z", &MultiplayerTraffic::z);
}

void MultiplayerTraffic::OnStart() {
  if (GamePlayData::singlePlayer) return;
  if (engine::Camera* camera = engine::Camera::main())
    reference = &camera->transform();
  else
    engine::Log::Warning("MultiplayerTraffic: the race scene has no main camera; its traffic cars never leave");
  CreateTraffic();
}

void MultiplayerTraffic::CreateTraffic() {
  // The division rounds down: a length of 2000 gives 2 groups, and one under 700 gives none.
  distanceSpawns = GamePlayData::distance / kLengthPerGroup;
  for (j = 0; j < distanceSpawns; ++j) SpawnGroup(j);
}

void MultiplayerTraffic::SpawnGroup(int group) {
  std::string error;
  std::shared_ptr<engine::Template> groupTemplate;
  if (engine::Resources::Exists(kGroupTemplate))
    groupTemplate = engine::Resources::Load<engine::Template>(kGroupTemplate, &error);
  if (!groupTemplate) {
    engine::Log::Error(std::string("MultiplayerTraffic: no traffic group template ") + kGroupTemplate +
                       (error.empty() ? "" : ": " + error));
    return;
  }
  engine::Quaternion rotation;
  if (!trafficCars.empty() && trafficCars.front().trafficCar)
    rotation = trafficCars.front().trafficCar->transform().rotation();
  else
    engine::Log::Warning("MultiplayerTraffic: no rotation object in trafficCars; the groups keep the world's axes");

  // With z at 150, group 0 stands at 150, group 1 at 500 and group 2 at 850.
  startIndex = z + kGroupSpacing * group;
  pos = {0.0f, 0.0f, static_cast<float>(startIndex)};
  go = engine::Instantiate(groupTemplate, pos, rotation);
  if (!go) return;
  for (const auto& child : go->children()) {
    go2 = child.get();
    const std::string& name = child->name();
    // The lane is read from the child's name, so renaming a car in the template can change its
    // speed.
    const bool slowLane = name.find("Lane1") != std::string::npos || name.find("Lane3") != std::string::npos;
    if (auto* car = child->GetComponent<MultiplayerTrafficCar>()) car->speed = slowLane ? kSlowLaneSpeed : kFastLaneSpeed;
    _trafficCars.push_back(go2);
  }
}

void MultiplayerTraffic::OnPhysicsStep() {
  if (!reference) return;
  const float limit = reference->position().z;
  // With the camera at z 100 a car at 89 is switched off, while one at exactly 90 stays. Cars
  // already off are skipped but remain in the list.
  for (const auto& car : _trafficCars)
    if (car && car->activeSelf() && car->transform().position().z + kBehindCamera < limit) car->SetActive(false);
}

}  // namespace game
