#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Switches a driving scene between walking and driving: on foot the walking character (with
/// its camera and controls) stands beside the vehicle and the driving controls are hidden; in
/// the car it is the other way round. A scene with a bridge starts on foot, 4 units to the
/// world -x side of the vehicle the spawner brought. Nobody drives an empty car: on foot the
/// vehicle stands still with its handbrake held and its engine off, and the lesson judges no
/// rule, until the player gets in again.
class TPC_Bridge : public engine::Component {
  TARMAC_COMPONENT(TPC_Bridge)
 public:
  /// The scene's bridge; a later copy destroys its own object.
  static inline engine::Ref<TPC_Bridge> instance;
  /// Where the character stands beside the vehicle, along world -x.
  static constexpr float kBesideVehicle = 4.0f;

  /// The character set: the character, its camera and controls.
  engine::Ref<engine::SceneObject> TPCObject;
  /// The driving controls.
  engine::Ref<engine::SceneObject> drivingCanvas;
  /// The walking character.
  engine::Ref<engine::Transform> character;
  /// Not used by the bridge.
  engine::Ref<engine::SceneObject> exitCarButton;
  /// Where the character was last placed.
  engine::Vector3 position;

  static void Describe(engine::ClassBuilder<TPC_Bridge>& c);
  void OnCreate() override;
  /// Starts on foot beside the spawned vehicle.
  void OnStart() override;

  /// Places the character beside the player's vehicle and shows it.
  void GetOutOfCar();
  /// Back to driving.
  void GetInCar();
  /// Hides the driving controls and shows the character set.
  void ShowTPC();
  /// Hides the character set and shows the driving controls.
  void HideTPC();
  /// The player stands beside the vehicle of this scene (false in a scene without a bridge).
  static bool PlayerOnFoot();

  /// Puts the character 4 units to the world -x side of `vehicle`, facing it, and shows it.
  void SetCharacterPosition(engine::Transform* vehicle);

 private:
  /// Stops the player's vehicle and holds it (engine off, handbrake on), or lets it go again.
  static void HoldVehicle(bool held);

  bool onFoot_ = false;
};

}  // namespace game
