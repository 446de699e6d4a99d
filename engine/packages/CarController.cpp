/*
 * Drives a car without forces: each physics step turns the inputs into a speed, the speed into a
 * new pose, and the same speed into wheel rotation. The three steps share speed_ and direction_,
 * and StepSpeed has to run first because the other two read its result through signedSpeed().
 * Speeds are kept in km/h and divided by 3.6 wherever metres are needed.
 */
#include "engine/packages/CarController.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(CarController, Component)

void CarController::Describe(ClassBuilder<CarController>& c) {
  c.Field("throttleInput", &CarController::throttleInput)
      .Field("brakeInput", &CarController::brakeInput)
      .Field("steerInput", &CarController::steerInput)
      .Field("handbrakeInput", &CarController::handbrakeInput)
      .Field("maxSpeed", &CarController::maxSpeed)
      .Field("maxReverseSpeed", &CarController::maxReverseSpeed)
      .Field("engineTorque", &CarController::engineTorque)
      .Field("accelerationPerTorque", &CarController::accelerationPerTorque)
      .Field("brakeDeceleration", &CarController::brakeDeceleration)
      .Field("handbrakeDeceleration", &CarController::handbrakeDeceleration)
      .Field("coastDeceleration", &CarController::coastDeceleration)
      .Field("maxSteerAngle", &CarController::maxSteerAngle)
      .Field("wheelbase", &CarController::wheelbase)
      .Field("engineRunning", &CarController::engineRunning)
      .Field("maxEngineSoundVolume", &CarController::maxEngineSoundVolume)
      .Field("indicatorsOn", &CarController::indicatorsOn)
      .Field("frontLeftWheelModel", &CarController::frontLeftWheelModel)
      .Field("frontRightWheelModel", &CarController::frontRightWheelModel)
      .Field("rearLeftWheelModel", &CarController::rearLeftWheelModel)
      .Field("rearRightWheelModel", &CarController::rearRightWheelModel)
      .Field("frontLeftWheel", &CarController::frontLeftWheel)
      .Field("frontRightWheel", &CarController::frontRightWheel)
      .Field("rearLeftWheel", &CarController::rearLeftWheel)
      .Field("rearRightWheel", &CarController::rearRightWheel);
}

float CarController::engineSoundVolume() const {
  if (!engineRunning) return 0.0f;
  // Idling gives 0.3 of the maximum volume. At 90 km/h with maxSpeed 180 the load is 0.5 and the
  // factor 0.3 + 0.35 = 0.65. Reverse is also measured against maxSpeed, and the guard avoids
  // dividing by zero.
  const float load = maxSpeed > 0.0f ? Mathf::Clamp01(speed_ / maxSpeed) : 0.0f;
  return maxEngineSoundVolume * (0.3f + 0.7f * load);
}

float CarController::steerAngle() const { return Mathf::Clamp(steerInput, -1.0f, 1.0f) * maxSteerAngle; }

void CarController::SetSpeed(float kmh) {
  // A NaN stored here would carry over into every later step. An accepted speed is not capped at
  // once; StepSpeed brings an excess down gradually.
  if (!std::isfinite(kmh)) return;
  speed_ = std::fabs(kmh);
  direction_ = kmh < 0.0f ? -1 : 1;
}

void CarController::OnStart() {
  // The model drives the body; forces and gravity would fight it.
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = true;
}

void CarController::OnPhysicsStep() {
  const float dt = Time::deltaTime();
  // Written as a negated comparison so that a NaN step is skipped along with zero and negative
  // ones.
  if (!(dt > 0.0f)) return;
  StepSpeed(dt);
  StepPose(dt);
  StepWheels(dt);
}

void CarController::StepSpeed(float dt) {
  // NaN inputs read as released.
  const float throttle = std::isnan(throttleInput) ? 0.0f : Mathf::Clamp(throttleInput, -1.0f, 1.0f);
  const float brake = std::isnan(brakeInput) ? 0.0f : Mathf::Clamp01(brakeInput);
  const float handbrake = std::isnan(handbrakeInput) ? 0.0f : Mathf::Clamp01(handbrakeInput);
  const float drive = engineRunning ? Mathf::Max(0.0f, acceleration()) : 0.0f;

  // Returning here keeps the handbrake from ever changing direction_, even when the brake or
  // throttle is held at a standstill.
  if (handbrake > 0.0f) {
    speed_ = Mathf::MoveTowards(speed_, 0.0f, handbrakeDeceleration * handbrake * dt);
    return;
  }

  // What the driver asks of the car in its current direction: `push` speeds it up, `hold`
  // slows it down; at a standstill a hold turns into a push the other way.
  const float backward = Mathf::Max(brake, -throttle);
  // The opposing pedal wins over the push: in forward any brake cancels the throttle, in reverse
  // any positive throttle cancels the backward drive. With direction 1 and throttle -0.5, backward
  // is 0.5, so push is 0 and hold is 0.5.
  const float push = direction_ > 0 ? (brake > 0.0f ? 0.0f : Mathf::Max(0.0f, throttle)) : (throttle > 0.0f ? 0.0f : backward);
  const float hold = direction_ > 0 ? backward : Mathf::Max(0.0f, throttle);

  if (hold > 0.0f) {
    // Going from rolling to reverse takes separate steps: braking ends at exactly 0, a later step
    // only flips direction_, and the next one sees the same input as push and gains speed.
    if (speed_ > 0.0f) {
      speed_ = Mathf::Max(0.0f, speed_ - brakeDeceleration * hold * dt);
    } else if (direction_ > 0 ? throttle <= 0.0f : brake <= 0.0f) {
      // Throttle and brake together at a standstill hold the car in its gear.
      direction_ = -direction_;
    }
  } else if (push > 0.0f) {
    // With the default torque, drive is 1500 × 0.008 = 12, so full throttle adds 0.24 km/h in a
    // 0.02 s step.
    speed_ += drive * push * dt;
  } else {
    speed_ = Mathf::MoveTowards(speed_, 0.0f, coastDeceleration * dt);
  }

  const float cap = Mathf::Max(0.0f, direction_ > 0 ? maxSpeed : maxReverseSpeed);
  // Excess speed is bled off rather than cut. The rate is at least drive, so full throttle cannot
  // outrun it: from 200 with a cap of 180, a 0.02 s step gives 200 + 0.24 - 0.9 = 199.34.
  if (speed_ > cap) speed_ = Mathf::Max(cap, speed_ - Mathf::Max(brakeDeceleration, drive) * dt);
}

void CarController::StepPose(float dt) {
  if (speed_ <= 0.0f) return;
  // The distance is negative in reverse, which moves the car against its heading and also reverses
  // the turn for the same steering. At 36 km/h a 0.02 s step covers 0.2 m; with 35 degrees of
  // steering and a 2.6 m wheelbase that turns the car about 3.1 degrees.
  const float metres = signedSpeed() / 3.6f * dt;
  float turnDegrees = 0.0f;
  if (wheelbase > 0.0f) turnDegrees = metres * std::tan(steerAngle() * Mathf::Deg2Rad) / wheelbase * Mathf::Rad2Deg;

  Transform& t = transform();
  const Quaternion rotation = t.rotation();
  // Move along the heading halfway through the turn, then finish the turn.
  Vector3 heading = Quaternion::AngleAxis(turnDegrees * 0.5f, Vector3::up()) * rotation * Vector3::forward();
  // Dropping the vertical part keeps travel level when the car is pitched; normalising restores
  // the full step length.
  heading.y = 0.0f;
  heading.Normalize();
  const Vector3 position = t.position() + heading * metres;
  const Quaternion turned = Quaternion::AngleAxis(turnDegrees, Vector3::up()) * rotation;
  if (Rigidbody* body = GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) {
    // Applied by the physics world later in this same step, before it looks for overlaps.
    body->MovePosition(position);
    body->MoveRotation(turned);
  } else {
    t.SetPositionAndRotation(position, turned);
  }
}

void CarController::StepWheels(float dt) {
  const WheelCollider* reference = frontLeftWheel.get();
  const float radius = reference && reference->radius > 0.0f ? reference->radius : 0.35f;
  // All four models share this one angle, based on the front left radius or 0.35 m. Wrapping at
  // 360 stops the float from growing and losing precision on long drives.
  wheelRoll_ = Mathf::Repeat(wheelRoll_ + signedSpeed() / 3.6f / radius * Mathf::Rad2Deg * dt, 360.0f);
  const float steer = steerAngle();
  if (Transform* w = frontLeftWheelModel.get()) w->SetLocalRotation(Quaternion::Euler(wheelRoll_, steer, 0.0f));
  if (Transform* w = frontRightWheelModel.get()) w->SetLocalRotation(Quaternion::Euler(wheelRoll_, steer, 0.0f));
  if (Transform* w = rearLeftWheelModel.get()) w->SetLocalRotation(Quaternion::Euler(wheelRoll_, 0.0f, 0.0f));
  if (Transform* w = rearRightWheelModel.get()) w->SetLocalRotation(Quaternion::Euler(wheelRoll_, 0.0f, 0.0f));
}

}  // namespace engine
