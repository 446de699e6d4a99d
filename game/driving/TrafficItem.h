#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/packages/WaypointMover.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collision;
}  // namespace engine

namespace game {

/// A traffic car or pedestrian on its waypoint mover: the pause, resume and rewind events stop
/// and start its mover, and in a career lesson hitting the player's vehicle fails the lesson.
class TrafficItem : public engine::Component {
  TARMAC_COMPONENT(TrafficItem)
 public:
  /// The mover of this object, taken when the component is created.
  engine::Ref<engine::WaypointMover> _splineMove;

  static void Describe(engine::ClassBuilder<TrafficItem>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A collision with the player's vehicle in a career lesson raises "LevelFailed", every time.
  void OnCollisionEnter(engine::Collision& collision) override;

  /// Pauses the mover until StartTraffic.
  void StopTraffic();
  /// Resumes the mover.
  void StartTraffic();
};

}  // namespace game
