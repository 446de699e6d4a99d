#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/CarController.h"

namespace engine {
template <class T>
class ClassBuilder;
class Template;
}  // namespace engine

namespace game {

/// Brings the player's vehicle into a driving scene and is the lesson's link to it: it loads
/// the selected owned slot's template, names the instance "Car_savedindex-<slot>" so the vehicle
/// dresses itself, places it on the start position, applies the steering option and hands the
/// challenge display the vehicle's "Arrow"; in a career lesson (mode 1 in a scene with the lesson
/// state) it resets the mistake count and polls the speed limit (first after 1 s, then every
/// 3 s). During the drive it tells the stop-sign zones when the vehicle stopped, tests the speed
/// in the parking box and copies the blinker state for the blinker zones.
class VehicleSpawner : public engine::Component {
  TARMAC_COMPONENT(VehicleSpawner)
 public:
  /// The scene's spawner; a later copy destroys its own object.
  static inline engine::Ref<VehicleSpawner> instance;

  /// Highest speed that counts as stopped at a stop sign.
  static constexpr float kStoppedSpeed = 0.3f;
  /// Highest speed at which the parking box passes the lesson.
  static constexpr float kParkingSpeed = 20.0f;
  /// The first speed poll and the period after it, in seconds of game time.
  static constexpr float kFirstSpeedPoll = 1.0f;
  static constexpr float kSpeedPollPeriod = 3.0f;

  /// The spawned vehicle.
  engine::Ref<engine::SceneObject> player;
  /// The spawned vehicle's controller.
  engine::Ref<engine::CarController> carController;
  /// Stop detection armed: a stop-sign zone was entered and has not judged yet.
  bool checkSpeed = false;
  /// Blinker state as copied from the package when a blinker button was pressed.
  bool leftBlinkerOn = false;
  bool rightBlinkerOn = false;

  static void Describe(engine::ClassBuilder<VehicleSpawner>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Spawns and places the vehicle and starts the lesson.
  void OnStart() override;
  /// Fires "SpeedStopped" once per arming when the vehicle has come to a stop.
  void OnFrame() override;

  /// Handler of the HUD's left blinker button; the button switches the package's indicator first.
  void ClickLeftBlinker();
  /// Handler of the HUD's right blinker button.
  void ClickRightBlinker();
  /// The speed poll: in a career lesson, over the limit in force raises "SpeedLimitWarning".
  void CheckSpeedLimits();
  /// The parking box is occupied: slow enough raises "SuccessfulParking".
  void CheckParking();
  /// Arms the stop detection.
  void CheckSpeed();
  /// Disarms the stop detection.
  void StopCheckSpeed();

  /// The template the selected slot drives: its record's own template "PlayerVehicles/<name>",
  /// else "PlayerVehicles/Car<slot + 1>"; nullptr (logged) when the slot is no owned slot or
  /// neither resource exists.
  static std::shared_ptr<engine::Template> TemplateForSlot(int slot);

 private:
  /// The vehicle's current speed, 0 without a vehicle.
  float Speed() const;
  /// Logs why the drive cannot start and goes back to the garage.
  static void ReturnToGarage(const std::string& why);
};

}  // namespace game
