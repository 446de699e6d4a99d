#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// What the rule zones of a lesson share while the scene runs: the speed limit in force, the
/// blinkers as the player last set them and the number of the checkpoint whose trigger acted
/// last. One per driving scene.
class StaticHelper : public engine::Component {
  TARMAC_COMPONENT(StaticHelper)
 public:
  /// The scene's lesson state; a later copy destroys its own object.
  static inline engine::Ref<StaticHelper> instance;

  /// Limit in force, in the vehicle package's speed unit; 30 until the first sign is passed.
  int currentSpeedLimit = 30;
  /// The left blinker as the player's button last left it.
  bool leftBlinkerOn = false;
  /// The right blinker as the player's button last left it.
  bool rightBlinkerOn = false;
  /// Number of the route checkpoint whose trigger acted last.
  int lastCheckpoint = 1;

  static void Describe(engine::ClassBuilder<StaticHelper>& c);
  void OnCreate() override;

  /// Whether a collider is the player's vehicle for the rule zones (tag "Vehicle" or "VHC").
  static bool IsVehicle(const engine::Collider& other);
  /// Keeps a zone's volume undrawn: disables the mesh renderer of `object`, when it has one.
  static void HideRenderer(engine::SceneObject& object);
};

}  // namespace game
