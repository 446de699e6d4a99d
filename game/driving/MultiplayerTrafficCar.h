#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// A car of the race's lane traffic: drives along its own forward axis at `speed` and turns
/// its wheel models, each physics step.
class MultiplayerTrafficCar : public engine::Component {
  TARMAC_COMPONENT(MultiplayerTrafficCar)
 public:
  /// Degrees added to the wheel angle per second of physics time, once per wheel model.
  static constexpr float kWheelTurnRate = 200.0f;

  /// Forward speed in world units per second.
  float speed = 20.0f;
  /// The visual wheels.
  std::vector<engine::Ref<engine::Transform>> wheelModels;
  /// Running wheel angle in degrees.
  float wheelRotation = 0.0f;

  static void Describe(engine::ClassBuilder<MultiplayerTrafficCar>& c);
  void OnPhysicsStep() override;
};

}  // namespace game
