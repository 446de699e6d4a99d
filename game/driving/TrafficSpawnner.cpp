/*
 * Seeds each path with one car at creation and leaves the rest to that car's start callback,
 * because the spacing needs the duration of the first car's run. The callback works out how many
 * cars fit, builds them and gives each a start callback of its own that moves it to its time on
 * the run. _splineMoves is indexed like _pathList, so the index captured at creation holds only
 * while neither list is reshaped.
 */
#include "game/driving/TrafficSpawnner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/driving/ComponentCallback.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TrafficSpawnner, engine::Component)

void TrafficSpawnner::Describe(engine::ClassBuilder<TrafficSpawnner>& c) {
  c.Field("_pathList", &TrafficSpawnner::_pathList)
      .Field("_traffic", &TrafficSpawnner::_traffic)
      .Field("_preafabList", &TrafficSpawnner::_preafabList);
}

void TrafficSpawnner::OnCreate() {
  if (_traffic < 0 || _traffic > kMaxTraffic) {
    const int kept = engine::Mathf::Clamp(_traffic, 0, kMaxTraffic);
    engine::Log::Warning("TrafficSpawnner on " + name() + ": _traffic " + std::to_string(_traffic) +
                         " is outside 0 to 25; using " + std::to_string(kept));
    _traffic = kept;
  }
  _splineMoves.clear();
  for (std::size_t i = 0; i < _pathList.size(); ++i) {
    // The slot is added before the path is tested, so a missing path keeps an empty entry and
    // _splineMoves[i] still belongs to _pathList[i].
    _splineMoves.emplace_back();
    engine::WaypointPath* path = _pathList[i].get();
    if (!path) {
      engine::Log::Warning("TrafficSpawnner on " + name() + ": path " + std::to_string(i) + " is missing");
      continue;
    }
    engine::WaypointMover* first = CreateCar(0, *path);
    if (!first) continue;
    _splineMoves[i].push_back(first);
    engine::Ref<TrafficSpawnner> self = this;
    first->GetComponent<ComponentCallback>()->SetStartCallback([self, i] {
      if (self) self->LayOutPath(i);
    });
  }
}

engine::WaypointMover* TrafficSpawnner::CreateCar(int k, engine::WaypointPath& path) {
  if (_preafabList.empty()) {
    engine::Log::Warning("TrafficSpawnner on " + name() + ": no car templates");
    return nullptr;
  }
  const auto& chosen = _preafabList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_preafabList.size())))];
  engine::SceneObject* car = chosen ? engine::Instantiate(chosen, &gameObject()) : nullptr;
  if (!car) {
    engine::Log::Warning("TrafficSpawnner on " + name() + ": a car template could not be built");
    return nullptr;
  }
  car->SetName("TrafficItem" + std::to_string(k));
  auto* mover = car->GetComponent<engine::WaypointMover>();
  // Both components are required here because OnCreate and LayOutPath use the ComponentCallback
  // without testing it.
  if (!mover || !car->GetComponent<ComponentCallback>()) {
    engine::Log::Warning("TrafficSpawnner on " + name() + ": car template " + car->name() +
                         " needs a WaypointMover and a ComponentCallback on its root");
    engine::Destroy(car);
    return nullptr;
  }
  mover->pathContainer = &path;
  mover->startPoint = 0;
  return mover;
}

void TrafficSpawnner::LayOutPath(std::size_t i) {
  auto& movers = _splineMoves[i];
  engine::WaypointMover* first = movers.front().get();
  engine::WaypointPath* path = _pathList[i].get();
  if (!first || !path) return;
  first->BuildMotion();
  const float run = first->duration();
  // A crawling mover (speed 1e-30) makes a run no int can count: the path then holds them all.
  const float fits = run / _vehicleSize;
  // With _traffic at 12, a run of 12 s fits 8 cars and gives 8, while one of 30 s fits 20 and
  // gives 12. The comparison comes before the cast because converting a float beyond int's range
  // is undefined.
  const int n = std::isfinite(fits) && fits < static_cast<float>(_traffic) ? static_cast<int>(std::max(fits, 0.0f))
                                                                            : _traffic;
  for (int k = 1; k < n; ++k)
    if (engine::WaypointMover* car = CreateCar(k, *path)) movers.push_back(car);

  first->GotoTime(0.0f, true);
  if (n < 2) return;
  // For 30 s and 12 cars, spare is (30 - 18) / 11, about 1.09 s. Eleven gaps of at most 1.5 + 1.09
  // s put the last car at 28.5 s or earlier. The return above keeps the divisor from being zero.
  float spare = (run - _vehicleSize * static_cast<float>(n)) / static_cast<float>(n - 1);
  if (!std::isfinite(spare)) spare = 0.0f;
  float t = _vehicleSize + engine::Random::Range(0.0f, spare);
  for (std::size_t k = 1; k < movers.size(); ++k) {
    engine::Ref<engine::WaypointMover> mover = movers[k];
    const float at = t;
    mover->GetComponent<ComponentCallback>()->SetStartCallback([mover, at] {
      if (!mover) return;
      mover->BuildMotion();
      mover->GotoTime(at, true);
    });
    t += _vehicleSize + engine::Random::Range(0.0f, spare);
  }
}

}  // namespace game
