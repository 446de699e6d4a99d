/*
 * Drives a car on a test engine and checks what comes out: speed, heading, position, engine sound,
 * wheel models and trigger contact. Most tests set the four inputs through one helper, run some
 * seconds of engine time and compare with figures worked out from the car's settings. Speeds are
 * in km/h while positions are in metres, so a distance is speed / 3.6 × seconds. The last test
 * covers the static mobile control mode, which needs no car.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/CarController.h"
#include "engine/packages/VehicleSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::CarController;
using engine::Vector3;

/// A car on flat ground at the origin facing +z: 12 km/h per second of drive, 60 km/h top speed.
class CarControllerTest : public ::testing::Test {
 protected:
  CarControllerTest() : car(t.engine().CreateObject("Car").AddComponent<CarController>()) {
    car.maxSpeed = 60.0f;
    car.engineTorque = 1500.0f;
  }
  Vector3 position() const { return car.transform().position(); }
  float yaw() const { return car.transform().eulerAngles().y; }
  // The inputs stay set after the call returns, so frames stepped later by the test still run with
  // them. The brake test relies on this in its frame loop.
  void Drive(float throttle, float brake, float steer, float handbrake, double seconds) {
    car.throttleInput = throttle;
    car.brakeInput = brake;
    car.steerInput = steer;
    car.handbrakeInput = handbrake;
    t.Seconds(seconds);
  }

  tarmac::test::TestEngine t;
  CarController& car;
};

TEST_F(CarControllerTest, FullThrottleReachesTopSpeedAndHoldsIt) {
  Drive(1, 0, 0, 0, 2.5);
  EXPECT_NEAR(car.speed(), 30.0f, 0.6f);  // 12 km/h per second
  // By now the car has had 5.5 seconds of full throttle, which would give 66 km/h at 12 km/h per
  // second. The exact 60 below shows the speed being held at the limit and not swinging around it.
  Drive(1, 0, 0, 0, 3.0);
  EXPECT_FLOAT_EQ(car.speed(), 60.0f);
  const Vector3 before = position();
  Drive(1, 0, 0, 0, 3.0);
  EXPECT_FLOAT_EQ(car.speed(), 60.0f);
  EXPECT_NEAR(position().z - before.z, 50.0f, 0.5f);  // 60 km/h = 16.7 m/s
  EXPECT_NEAR(position().x, 0.0f, 1e-3f);
  EXPECT_EQ(car.direction(), 1);
}

TEST_F(CarControllerTest, LoweringTopSpeedSlowsTheCarToIt) {
  // The car starts above its new limit with the throttle fully open. It has to shed 20 km/h within
  // the second and land exactly on the limit.
  car.SetSpeed(60.0f);
  car.maxSpeed = 40.0f;
  Drive(1, 0, 0, 0, 1.0);
  EXPECT_FLOAT_EQ(car.speed(), 40.0f);
}

TEST_F(CarControllerTest, BrakeStopsTheCarThenHoldingItReverses) {
  car.SetSpeed(45.0f);
  // From 45 km/h the car would stop after 1.0 second, so 0.9 seconds leave about 4.5 km/h and it
  // is still rolling forward.
  Drive(0, 1, 0, 0, 0.9);  // 45 km/h per second of braking
  EXPECT_GT(car.speed(), 0.0f);
  EXPECT_EQ(car.direction(), 1);
  float lowest = car.speed();
  // Stepping single frames catches the moment of the stop. The loop ends when the direction flips,
  // or after 60 frames if it never does. The lowest speed must be exactly 0, so the car passes
  // through a standstill before it reverses.
  for (int i = 0; i < 60 && car.direction() == 1; ++i) {
    t.Frames(1);
    lowest = std::min(lowest, car.speed());
  }
  EXPECT_FLOAT_EQ(lowest, 0.0f);
  EXPECT_EQ(car.direction(), -1);
  const float z = position().z;
  Drive(0, 1, 0, 0, 10.0);
  // In reverse speed() still reports a positive figure, up to maxReverseSpeed. The sign is found
  // in signedSpeed() and direction().
  EXPECT_FLOAT_EQ(car.speed(), car.maxReverseSpeed);
  EXPECT_LT(position().z, z - 10.0f);
  EXPECT_LT(car.signedSpeed(), 0.0f);
  // Throttle brakes the reversing car and then drives it forward again.
  Drive(1, 0, 0, 0, 5.0);
  EXPECT_EQ(car.direction(), 1);
  EXPECT_GT(car.speed(), 10.0f);
}

TEST_F(CarControllerTest, SpeedIsNeverNegativeWhateverTheInputs) {
  struct Input {
    float throttle, brake, steer, handbrake;
  };
  // The rows include values far out of range and NaN. The car is not reset between them, so each
  // row starts with the speed and heading the one before left behind.
  const Input inputs[] = {{1, 0, 0, 0},  {-1, 0, 1, 0},        {0, 1, -1, 0}, {1, 1, 0, 0},
                          {0, 0, 0, 1},  {-5, 7, 3, -2},       {0, 0, 0, 0},  {NAN, NAN, NAN, NAN}};
  for (const Input& in : inputs) {
    car.throttleInput = in.throttle;
    car.brakeInput = in.brake;
    car.steerInput = in.steer;
    car.handbrakeInput = in.handbrake;
    for (int i = 0; i < 90; ++i) {
      t.Frames(1);
      // A NaN speed fails this check as well, since a comparison with NaN is false. ASSERT stops
      // at the first bad frame.
      ASSERT_GE(car.speed(), 0.0f);
      ASSERT_TRUE(std::isfinite(position().x) && std::isfinite(position().z));
    }
  }
}

TEST_F(CarControllerTest, SteeringTurnsTheHeadingAlongTheTurningCircle) {
  car.SetSpeed(36.0f);  // 10 m/s
  car.maxSpeed = 36.0f;
  // Without coasting losses the speed stays at 36 km/h with no throttle, so the car covers 10 m in
  // the second and the expected turn can be worked out directly.
  car.coastDeceleration = 0.0f;
  Drive(0, 0, 1, 0, 1.0);
  // Heading change = distance × tan(steer angle) / wheelbase.
  const float expected = 10.0f * std::tan(35.0f * engine::Mathf::Deg2Rad) / 2.6f * engine::Mathf::Rad2Deg;
  // With 10 m, a 35 degree steer angle and a 2.6 m wheelbase this is 10 × 0.700 / 2.6 = 2.69
  // radians, about 154 degrees.
  EXPECT_NEAR(yaw(), expected, 1.0f);
  EXPECT_GT(position().x, 0.5f);  // turned to the right
  // Back to the start heading by steering left for the same time.
  Drive(0, 0, -1, 0, 1.0);
  // DeltaAngle gives the signed shortest difference. A heading of 359.5 counts as half a degree
  // off, where a plain comparison with 0 would fail.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, yaw()), 0.0f, 1.0f);
}

TEST_F(CarControllerTest, ReversingWithRightSteerTurnsTheNoseLeft) {
  car.SetSpeed(-18.0f);
  // Holding the brake while already rolling backwards keeps driving the car in reverse. The
  // heading then turns against the steering, so the yaw becomes negative.
  Drive(0, 1, 1, 0, 0.5);
  EXPECT_LT(engine::Mathf::DeltaAngle(0.0f, yaw()), -1.0f);
}

TEST_F(CarControllerTest, HandbrakeStopsTheCarAndHoldsItAgainstThrottle) {
  car.SetSpeed(60.0f);
  // At 60 km/h per second the stop takes 1.0 second, so 1.2 leaves a margin. The throttle is fully
  // open throughout and must not win over the handbrake.
  Drive(1, 0, 0, 1, 1.2);  // 60 km/h per second at full handbrake
  EXPECT_FLOAT_EQ(car.speed(), 0.0f);
  const Vector3 held = position();
  Drive(1, 0, 1, 1, 2.0);
  EXPECT_FLOAT_EQ(car.speed(), 0.0f);
  // The position is compared exactly: even with throttle and steering applied, the held car may
  // not creep.
  EXPECT_EQ(position(), held);
  Drive(1, 0, 0, 0, 1.0);
  EXPECT_GT(car.speed(), 5.0f);
}

TEST_F(CarControllerTest, EngineOffIgnoresThrottleAndMakesNoSound) {
  car.engineRunning = false;
  Drive(1, 0, 0, 0, 2.0);
  EXPECT_FLOAT_EQ(car.speed(), 0.0f);
  EXPECT_FLOAT_EQ(car.engineSoundVolume(), 0.0f);
  car.engineRunning = true;
  car.maxEngineSoundVolume = 0.5f;
  // Top speed is reached after 5 seconds, so after 6 the volume has risen to its maximum, here
  // lowered to 0.5.
  Drive(1, 0, 0, 0, 6.0);
  EXPECT_FLOAT_EQ(car.engineSoundVolume(), 0.5f);
}

TEST_F(CarControllerTest, WheelModelsRollWithSpeedAndFrontOnesSteer) {
  auto& front = car.gameObject().AddChild(std::make_unique<engine::SceneObject>("FL"));
  auto& rear = car.gameObject().AddChild(std::make_unique<engine::SceneObject>("RL"));
  car.frontLeftWheelModel = &front.transform();
  car.rearLeftWheelModel = &rear.transform();
  Drive(1, 0, 0.5f, 0, 0.5);
  // Half steer gives half of the 35 degree steer angle, so the front model is turned by 17.5
  // degrees. The rear one only rolls.
  EXPECT_NEAR(front.transform().localEulerAngles().y, 17.5f, 0.01f);
  EXPECT_NEAR(rear.transform().localEulerAngles().y, 0.0f, 0.01f);
  // The angle between whole rotations shows the roll whatever axis it is about, which the y angle
  // checked above cannot.
  EXPECT_GT(engine::Quaternion::Angle(rear.transform().localRotation(), engine::Quaternion::identity()), 1.0f);
}

/// Counts the cars that drive into its trigger volume and where the car was when it noticed.
class CarTriggerProbe : public engine::Component {
  TARMAC_COMPONENT(CarTriggerProbe)
 public:
  int entered = 0;
  float carZ = 0.0f;
  // The car's position is read inside the callback, as the car drives on and a later reading would
  // not show where contact was noticed.
  void OnTriggerEnter(engine::Collider& other) override {
    ++entered;
    carZ = other.transform().position().z;
  }
};
TARMAC_REGISTER_COMPONENT(CarTriggerProbe, engine::Component)

TEST_F(CarControllerTest, CarWithARigidbodyMovesThroughItSoTriggersSeeIt) {
  auto& body = car.gameObject().AddComponent<engine::Rigidbody>();
  car.gameObject().AddComponent<engine::BoxCollider>().size = {2, 1.5f, 4};
  auto& zone = t.engine().CreateObject("Zone");
  zone.transform().SetPosition({0, 0, 20});
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {6, 3, 2};
  auto& probe = zone.AddComponent<CarTriggerProbe>();

  // Four seconds at 12 km/h per second cover about 26.7 m. The car's rear is then past the zone's
  // far side at 21 m, so one complete pass must give a single enter event.
  Drive(1, 0, 0, 0, 4.0);
  // The test never sets this flag. The controller turns the body kinematic, which also keeps
  // gravity from pulling the car down.
  EXPECT_TRUE(body.isKinematic);
  EXPECT_NEAR(position().y, 0.0f, 1e-4f);  // no gravity on a driven car
  EXPECT_GT(position().z, 25.0f);
  EXPECT_EQ(probe.entered, 1);
  // Noticed in the step that brought the car's front (2 m ahead of it) to the zone's near side.
  EXPECT_NEAR(probe.carZ, 17.0f, 0.5f);
}

TEST(VehicleSettingsTest, ControlModeOutsideTheRangeIsRefusedAndLogged) {
  engine::LogCapture log;
  engine::VehicleSettings::SetMobileControlMode(2);
  engine::VehicleSettings::SetMobileControlMode(4);
  engine::VehicleSettings::SetMobileControlMode(-1);
  // Modes 4 and -1 were both refused, so the value set first is still in place. A refused value
  // does not fall back to a default.
  EXPECT_EQ(engine::VehicleSettings::mobileControlMode(), engine::MobileControlMode::SteeringWheel);
  EXPECT_TRUE(log.Contains("no mobile control mode 4"));
  // The mode is static and this test has no fixture, so it has to put the mode back itself.
  engine::VehicleSettings::Reset();
}

}  // namespace
