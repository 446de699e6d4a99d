#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The camera of a race map: after each frame it stands `distance` behind the player's vehicle
/// and `height` above it, looking along the vehicle's heading, so the race's lane traffic that
/// the player has passed falls behind it and is retired. Without a player's vehicle it stays.
class RaceCamera : public engine::Component {
  TARMAC_COMPONENT(RaceCamera)
 public:
  /// Metres behind the vehicle, along its heading.
  float distance = 10.0f;
  /// Metres above the vehicle.
  float height = 4.0f;
  /// Degrees the camera looks down.
  float pitch = 10.0f;

  static void Describe(engine::ClassBuilder<RaceCamera>& c);
  void OnLateFrame() override;
};

}  // namespace game
