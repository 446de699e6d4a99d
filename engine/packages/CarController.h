#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/packages/IndicatorState.h"
#include "engine/packages/WheelCollider.h"

namespace engine {

template <class T>
class ClassBuilder;

/// The vehicle-physics package's car: a kinematic bicycle model driven by four inputs and
/// integrated each physics step (before the physics world looks for overlaps, so triggers see
/// where the car is now). Speed is a non-negative magnitude in km/h with a separate direction:
/// braking or negative throttle at a standstill puts the car into reverse, throttle at a
/// standstill puts it back into forward. With a Rigidbody on the car it is moved through the
/// rigidbody (made kinematic when the controller starts), otherwise through its transform.
///
/// Inputs hold until written again and are clamped when read (throttle and steer -1..1, brake
/// and handbrake 0..1): whoever drives (the player's controls, the autopilot, a test) writes
/// all four each time it acts, so a handbrake set by the game stays held until then.
class CarController : public Component {
  TARMAC_COMPONENT(CarController)
 public:
  /// Forward drive 0..1; below 0 it brakes while rolling forward and drives backward when stopped.
  float throttleInput = 0.0f;
  /// Brake 0..1; at a standstill it drives backward, like the brake pedal of a phone game.
  float brakeInput = 0.0f;
  /// Steering -1 (full left) .. 1 (full right).
  float steerInput = 0.0f;
  /// Handbrake 0..1: any value above 0 cuts the drive and stops the car; held, it keeps it still.
  float handbrakeInput = 0.0f;

  /// Top forward speed in km/h.
  float maxSpeed = 180.0f;
  /// Top reverse speed in km/h.
  float maxReverseSpeed = 35.0f;
  /// The engine's torque; acceleration in km/h per second is torque × accelerationPerTorque.
  float engineTorque = 1500.0f;
  /// How torque turns into acceleration (km/h per second per unit of torque).
  float accelerationPerTorque = 0.008f;
  /// Deceleration at full brake, in km/h per second.
  float brakeDeceleration = 45.0f;
  /// Deceleration at a full handbrake, in km/h per second.
  float handbrakeDeceleration = 60.0f;
  /// Deceleration with no input (rolling resistance and engine braking), in km/h per second.
  float coastDeceleration = 4.0f;
  /// Front wheel angle at full steering, in degrees.
  float maxSteerAngle = 35.0f;
  /// Distance between the axles in metres; the turning circle follows from it.
  float wheelbase = 2.6f;

  /// False: the engine is off, throttle does nothing (brakes still work) and it makes no sound.
  bool engineRunning = true;
  /// Loudest engine sound, reached at top speed.
  float maxEngineSoundVolume = 1.0f;
  /// The blinkers: 0 off, 1 right, 2 left, 3 all (hazard lights).
  IndicatorState indicatorsOn = IndicatorState::Off;

  /// The visual wheels; they roll with the speed, the front ones turn with the steering.
  Ref<Transform> frontLeftWheelModel;
  Ref<Transform> frontRightWheelModel;
  Ref<Transform> rearLeftWheelModel;
  Ref<Transform> rearRightWheelModel;
  /// The physics wheels, each with its own visual model reference.
  Ref<WheelCollider> frontLeftWheel;
  Ref<WheelCollider> frontRightWheel;
  Ref<WheelCollider> rearLeftWheel;
  Ref<WheelCollider> rearRightWheel;

  static void Describe(ClassBuilder<CarController>& c);

  /// Current speed in km/h, never negative.
  float speed() const { return speed_; }
  /// 1 while driving forward (or standing in forward), -1 in reverse.
  int direction() const { return direction_; }
  /// Speed with the direction's sign, in km/h.
  float signedSpeed() const { return speed_ * static_cast<float>(direction_); }
  /// Forward acceleration at full throttle, in km/h per second.
  float acceleration() const { return engineTorque * accelerationPerTorque; }
  /// The engine sound's volume now: 0 with the engine off, rising with speed up to the maximum.
  float engineSoundVolume() const;
  /// The front wheels' angle now, in degrees (positive to the right).
  float steerAngle() const;
  /// Puts the car at a speed at once: negative values mean reverse (spawning, tests).
  void SetSpeed(float kmh);

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  /// Integrates the speed for one step of `dt` seconds.
  void StepSpeed(float dt);
  /// Moves and turns the car by one step at the current speed.
  void StepPose(float dt);
  /// Rolls and steers the visual wheels.
  void StepWheels(float dt);

  float speed_ = 0.0f;
  int direction_ = 1;
  float wheelRoll_ = 0.0f;
};

}  // namespace engine
