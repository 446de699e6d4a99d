#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/packages/WaypointMover.h"
#include "engine/packages/WaypointPath.h"

namespace engine {
template <class T>
class ClassBuilder;
class Template;
}  // namespace engine

namespace game {

/// Fills waypoint paths with traffic. When created it puts one car on each path; before that
/// car's first frame (its mover already moving) it reads the run's duration D and spreads
/// min(D / 1.5 s, _traffic) cars along it, in order, each at least 1.5 s of run behind the one
/// before and the last within D, the spare time drawn at random between them.
class TrafficSpawnner : public engine::Component {
  TARMAC_COMPONENT(TrafficSpawnner)
 public:
  /// Least time gap between two cars on a path, in seconds of the path's run.
  static constexpr float _vehicleSize = 1.5f;
  /// Bounds of `_traffic`.
  static constexpr int kMaxTraffic = 25;

  /// The paths to fill.
  std::vector<engine::Ref<engine::WaypointPath>> _pathList;
  /// Most cars on one path (0 to 25).
  int _traffic = 12;
  /// Car templates; each car draws one at random. Each carries a WaypointMover and a
  /// ComponentCallback on its root object.
  std::vector<std::shared_ptr<engine::Template>> _preafabList;
  /// Per path, in path order, the movers of its cars, the first car first.
  std::vector<std::vector<engine::Ref<engine::WaypointMover>>> _splineMoves;

  static void Describe(engine::ClassBuilder<TrafficSpawnner>& c);
  void OnCreate() override;

 private:
  /// Car `k` of `path`, a child of the spawner named "TrafficItem<k>" (nullptr, logged, when
  /// the drawn template cannot be built or carries no mover).
  engine::WaypointMover* CreateCar(int k, engine::WaypointPath& path);
  /// Adds the rest of path `i`'s cars behind its first one and gives each its place on the run.
  void LayOutPath(std::size_t i);
};

}  // namespace game
