#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class S>
class StructBuilder;
}  // namespace engine

namespace game {

/// One entry of the race traffic's list: an object whose rotation the spawned groups take.
struct TrafficCars {
  engine::Ref<engine::SceneObject> trafficCar;
  /// Not used.
  int frequence = 1;

  static void Describe(engine::StructBuilder<TrafficCars>& s);
};

}  // namespace game
