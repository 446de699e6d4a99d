#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/driving/TrafficCars.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The lane traffic of a race: before the first frame it lays one traffic group every 350
/// units from z 150, one group per whole 700 units of the race length, with the cars of lanes
/// 1 and 3 at 22 and the others at 25; each physics step it deactivates the cars that have
/// fallen more than 10 units behind the main camera. A solo drive has no traffic.
class MultiplayerTraffic : public engine::Component {
  TARMAC_COMPONENT(MultiplayerTraffic)
 public:
  /// The template of one group; its direct children are the cars.
  static constexpr const char* kGroupTemplate = "TrafficMultiplayer/MultiplayerTrafficGroup";
  /// Race length per group.
  static constexpr int kLengthPerGroup = 700;
  /// Spacing of the groups along z.
  static constexpr int kGroupSpacing = 350;
  /// How far behind the camera a car may fall before it goes.
  static constexpr float kBehindCamera = 10.0f;
  static constexpr float kSlowLaneSpeed = 22.0f;
  static constexpr float kFastLaneSpeed = 25.0f;

  /// Only the first entry is used: its object's rotation is that of every group.
  std::vector<TrafficCars> trafficCars;
  /// Every spawned traffic car.
  std::vector<engine::Ref<engine::SceneObject>> _trafficCars;
  /// World z of the first group.
  int z = 150;
  /// Group counter.
  int j = 0;
  /// Number of groups.
  int distanceSpawns = 0;
  /// World z of the group being spawned.
  int startIndex = 0;
  /// The main camera's transform.
  engine::Ref<engine::Transform> reference;
  /// The group being spawned and its child being set up.
  engine::Ref<engine::SceneObject> go;
  engine::Ref<engine::SceneObject> go2;
  /// The group's position.
  engine::Vector3 pos;

  static void Describe(engine::ClassBuilder<MultiplayerTraffic>& c);
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void CreateTraffic();
  void SpawnGroup(int group);
};

}  // namespace game
