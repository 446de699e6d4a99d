/*
 * Builds objects from JSON text through the scene loader and checks that components receive the
 * values written there. References written as "@" paths must resolve to the named objects, and
 * after instantiation they must lead to the copy's own parts. The built tree is first held by a
 * unique pointer and then attached to the scene, after which the tests reach it through plain
 * pointers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/SceneLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/CarController.h"
#include "engine/packages/DailyRewardCalendar.h"
#include "engine/packages/WaypointMover.h"
#include "tests/support/TestEngine.h"

namespace {

/// A vehicle as designers write it: the controller points at its wheels and their models.
constexpr const char* kCar = R"({
  "name": "Car",
  "components": [
    { "type": "CarController", "maxSpeed": 120, "engineTorque": 2000, "indicatorsOn": 3,
      "frontLeftWheel": "@Wheels/FL#WheelCollider", "frontLeftWheelModel": "@Wheels/FL/Model" }
  ],
  "children": [
    { "name": "Wheels", "children": [
      { "name": "FL", "components": [ { "type": "WheelCollider", "radius": 0.4, "wheelModel": "@Wheels/FL/Model" } ],
        "children": [ { "name": "Model" } ] }
    ] }
  ]
})";

TEST(PackagesContentTest, VehicleFromContentKeepsItsWheelsThroughInstantiate) {
  tarmac::test::TestEngine t;
  engine::LogCapture log;
  auto built = engine::SceneLoader::BuildObject(kCar);
  // If the build fails, the last captured log line becomes the failure message, which is why the
  // capture is created before the build. The check for an empty log keeps back() from being called
  // on nothing.
  ASSERT_NE(built, nullptr) << (log.lines().empty() ? "" : log.lines().back().text);
  // Ownership moves to the scene here and built is empty afterwards, so the test goes on with the
  // returned pointer.
  engine::SceneObject* car = engine::SceneObject::Attach(std::move(built), nullptr);
  auto* controller = car->GetComponent<engine::CarController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->maxSpeed, 120.0f);
  // The content gives the number 3, which is read as the enum value All.
  EXPECT_EQ(controller->indicatorsOn, engine::IndicatorState::All);
  // A torque of 2000 gives 16 km/h per second, the same ratio as the 1500 that gives 12 in the car
  // controller tests.
  EXPECT_FLOAT_EQ(controller->acceleration(), 16.0f);

  engine::SceneObject* copy = engine::Instantiate(*car);
  auto* copied = copy->GetComponent<engine::CarController>();
  engine::SceneObject* wheel = copy->Find("Wheels/FL");
  ASSERT_NE(wheel, nullptr);
  // The wheel is looked up below the copy. A reference that still led to the original car would be
  // a different pointer and fail here, even though both wheels have equal values.
  EXPECT_EQ(copied->frontLeftWheel.get(), wheel->GetComponent<engine::WheelCollider>());
  EXPECT_EQ(copied->frontLeftWheelModel.get(), &wheel->FindChild("Model")->transform());
  // The model is referenced twice, by the controller and by the wheel collider. Both references
  // must lead to the same copied object.
  EXPECT_EQ(copied->frontLeftWheel->wheelModel.get(), copied->frontLeftWheelModel.get());
  EXPECT_FLOAT_EQ(copied->frontLeftWheel->radius, 0.4f);
}

TEST(PackagesContentTest, PathMoverAndCalendarReadTheirDesignersValues) {
  tarmac::test::TestEngine t;
  engine::LogCapture log;
  auto built = engine::SceneLoader::BuildObject(R"({
    "name": "Root",
    "children": [
      { "name": "Path", "components": [ { "type": "WaypointPath", "loop": true,
                                          "points": [[0,0,0], [10,0,0], [10,0,10]] } ] },
      { "name": "Car", "components": [ { "type": "WaypointMover", "pathContainer": "@Path", "speed": 4,
                                         "startPoint": 1, "repeat": false } ] },
      { "name": "Calendar", "components": [ { "type": "DailyRewardCalendar",
                                              "prizes": [ { "reward": 100, "unit": "coins" },
                                                          { "reward": 1500, "unit": "coins + 3 tickets" } ] } ] }
    ]
  })");
  ASSERT_NE(built, nullptr) << (log.lines().empty() ? "" : log.lines().back().text);
  engine::SceneObject* root = engine::SceneObject::Attach(std::move(built), nullptr);
  auto* mover = root->Find("Car")->GetComponent<engine::WaypointMover>();
  // BuildMotion is never called here, so the mover sets itself up and starts playing in its first
  // frame.
  t.Frames(1);
  EXPECT_TRUE(mover->isPlaying());
  // The sides are 10 and 10, and the closing diagonal is 14.14, so the lap is 34.14 units and
  // takes about 8.54 seconds at speed 4. On a closed path startPoint 1 does not change that
  // length.
  EXPECT_NEAR(mover->duration(), (10.0f + 10.0f * std::sqrt(2.0f) + 10.0f) / 4.0f, 1e-4f);
  ASSERT_NE(engine::DailyRewardCalendar::instance(), nullptr);
  // Days count from 1, so day 2 is the second entry of the list.
  EXPECT_EQ(engine::DailyRewardCalendar::instance()->GetPrize(2).unit, "coins + 3 tickets");
}

}  // namespace
