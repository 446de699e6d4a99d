#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/driving/ApplyingSlowMotion.h"
#include "game/driving/Movement.h"
#include "game/driving/SlowMotionController.h"
#include "game/driving/TPC_Bridge.h"
#include "game/driving/VehicleSpawner.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;
using engine::Time;
using engine::Vector3;
using game::SlowMotionController;

SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }

/// The game's content with one owned truck, in a career lesson of the city named by the test.
class ThirdPerson : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    game::SaveSystem::OwnedVehicleSetIndex(0);
    game::SaveSystem::OwnedVehicleSetName("Car1");
    game::SaveSystem::SetOwnedVehiclesNumber();
    game::GamePlayData::mode = 1;
    game::GamePlayData::level = 1;
  }
  void TearDown() override { game::GamePlayData::mode = 0; }

  /// The character stands 4 units to the world -x side of the vehicle and faces it.
  static void ExpectBesideTheVehicle() {
    const Vector3 car = game::VehicleSpawner::instance->player->transform().position();
    const engine::Transform& character = Find("ThirdPerson/TPCObject/Character")->transform();
    EXPECT_NEAR(Vector3::Distance(character.position(), Vector3(car.x - 4.0f, car.y, car.z)), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(character.forward(), Vector3(1, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(game::TPC_Bridge::instance->position, character.position()), 0.0f, 1e-4f);
  }

  tarmac::test::TestEngine t;
  engine::UiDriver ui;
};

TEST_P(ThirdPerson, ALessonStartsOnFootBesideTheCarAndTheButtonsSwitchBetweenWalkingAndDriving) {
  ASSERT_TRUE(t.engine().LoadSceneNow(GetParam()));
  t.Frames(1);
  ASSERT_TRUE(game::TPC_Bridge::instance);
  EXPECT_TRUE(Shown("ThirdPerson/TPCObject"));
  EXPECT_FALSE(Shown("Canvas/DrivingControls"));
  // The lesson's information and the pause stay on the screen on foot.
  EXPECT_TRUE(Shown("Canvas/Mistakes"));
  EXPECT_TRUE(Shown("Canvas/PauseButton"));
  ExpectBesideTheVehicle();

  ASSERT_TRUE(ui.Click(*Find("ThirdPerson/TPCObject/Controls/GetIn")));
  EXPECT_FALSE(Shown("ThirdPerson/TPCObject"));
  EXPECT_TRUE(Shown("Canvas/DrivingControls/LeftBlinker"));

  // Driving on and getting out places the character beside the car where it is now.
  auto* car = game::VehicleSpawner::instance->carController.get();
  car->SetSpeed(30.0f);
  car->throttleInput = 1.0f;
  t.Seconds(2.0);
  car->SetSpeed(0.0f);
  car->throttleInput = 0.0f;
  car->handbrakeInput = 1.0f;
  t.Frames(2);
  ASSERT_TRUE(ui.Click(*Find("Canvas/DrivingControls/GetOut")));
  EXPECT_TRUE(Shown("ThirdPerson/TPCObject"));
  EXPECT_FALSE(Shown("Canvas/DrivingControls"));
  ExpectBesideTheVehicle();
}

// Nobody drives an empty car: getting out stops the car where it is and holds it, and a car
// put into the parking box while the player stands beside it passes nothing until they are back in.
TEST_P(ThirdPerson, AnEmptyCarStandsStillAndPassesNothingUntilThePlayerIsBackIn) {
  game::GamePlayData::level = 0;
  ASSERT_TRUE(t.engine().LoadSceneNow(GetParam()));
  t.Frames(1);
  auto* car = game::VehicleSpawner::instance->carController.get();
  ASSERT_TRUE(ui.Click(*Find("ThirdPerson/TPCObject/Controls/GetIn")));
  EXPECT_FALSE(game::TPC_Bridge::PlayerOnFoot());
  car->throttleInput = 1.0f;
  t.Seconds(1.0);
  ASSERT_GT(car->speed(), 5.0f);
  ASSERT_TRUE(ui.Click(*Find("Canvas/DrivingControls/GetOut")));
  const Vector3 stopped = car->transform().position();
  EXPECT_TRUE(game::TPC_Bridge::PlayerOnFoot());
  EXPECT_EQ(car->speed(), 0.0f);
  // Whatever writes the pedals meanwhile, the held car stays put.
  car->throttleInput = 1.0f;
  t.Seconds(2.0);
  EXPECT_EQ(car->speed(), 0.0f);
  EXPECT_NEAR(Vector3::Distance(car->transform().position(), stopped), 0.0f, 1e-4f);

  // Through the route's checkpoint in the car, then into the box on foot.
  ASSERT_TRUE(ui.Click(*Find("ThirdPerson/TPCObject/Controls/GetIn")));
  car->throttleInput = 0.0f;
  car->transform().SetPosition(Find("Levels/Level0/Route/Checkpoint1")->transform().position());
  t.Frames(3);
  ASSERT_TRUE(Shown("Levels/Level0/Parking"));
  ASSERT_TRUE(ui.Click(*Find("Canvas/DrivingControls/GetOut")));
  const Vector3 front = Find("Levels/Level0/Parking/FrontZone")->transform().position();
  const Vector3 rear = Find("Levels/Level0/Parking/RearZone")->transform().position();
  car->transform().SetPosition((front + rear) * 0.5f);
  t.Seconds(1.0);
  EXPECT_FALSE(Shown("Dialogs/PassDialog"));
  ASSERT_TRUE(ui.Click(*Find("ThirdPerson/TPCObject/Controls/GetIn")));
  t.Frames(2);
  EXPECT_TRUE(Shown("Dialogs/PassDialog"));
}

// The shipped cities open in slow motion while the player walks to the car: 1 s after the start
// the game runs at half speed for 5 s of real time, then at normal speed.
TEST_P(ThirdPerson, TheCityOpensInSlowMotion) {
  ASSERT_TRUE(t.engine().LoadSceneNow(GetParam()));
  t.Seconds(0.9);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  t.Seconds(0.3);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  t.Seconds(4.6);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  t.Seconds(0.4);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(SlowMotionController::canSlowMotion);
}

INSTANTIATE_TEST_SUITE_P(BothCities, ThirdPerson, ::testing::Values("Terrain1", "Terrain2"),
                         tarmac::test::CaseName());

/// A scene from content text, with the slow-motion queue put back after each test.
class SlowMotionAndDrift : public ::testing::Test {
 protected:
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    SlowMotionController::canSlowMotion = true;
    SlowMotionController::slowMotionList.clear();
  }
  void Load(const std::string& objects, const std::string& name = "Scene") {
    ASSERT_TRUE(t.LoadSceneText(R"({ "objects": [ )" + objects + " ] }", name));
  }
  /// Runs frames until `seconds` of real time have passed, recording the time scale after each.
  void RunReal(double seconds) {
    const double end = Time::unscaledTimeAsDouble() + seconds;
    while (Time::unscaledTimeAsDouble() < end - 1e-9) {
      t.Frames(1);
      scales.push_back(Time::timeScale());
    }
  }
  static constexpr const char* kController = R"({ "name": "Slow", "components": [ { "type": "SlowMotionController" } ] })";

  tarmac::test::TestEngine t;
  std::vector<float> scales;
};

TEST_F(SlowMotionAndDrift, RequestsRunOneAfterAnotherEachForItsRealTimeThenItsCallback) {
  Load(kController);
  t.Frames(1);
  std::vector<std::string> done;
  SlowMotionController::AddSlowMotion(2.0f, 0.5f, [&] { done.push_back("first at " + std::to_string(Time::timeScale())); });
  SlowMotionController::AddSlowMotion(1.0f, 0.25f, [&] { done.push_back("second"); });
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FALSE(SlowMotionController::canSlowMotion);
  RunReal(1.99);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_TRUE(done.empty());
  RunReal(0.05);
  // The first ended with scale 1 and, in the same frame, the second set its own.
  ASSERT_EQ(done, std::vector<std::string>{"first at 1.000000"});
  EXPECT_EQ(Time::timeScale(), 0.25f);
  EXPECT_EQ(SlowMotionController::slowMotionList.size(), 1u);
  RunReal(1.05);
  EXPECT_EQ(done.size(), 2u);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(SlowMotionController::canSlowMotion);
  EXPECT_TRUE(SlowMotionController::slowMotionList.empty());
}

TEST_F(SlowMotionAndDrift, AScaleSetByAPauseMeanwhileIsNotUndoneAtTheEffectsEnd) {
  Load(kController);
  t.Frames(1);
  SlowMotionController::AddSlowMotion(1.0f, 0.5f, nullptr, 0.0f, 0.8f);
  RunReal(0.5);
  Time::SetTimeScale(0.001f);
  RunReal(1.0);
  EXPECT_EQ(Time::timeScale(), 0.001f);
  EXPECT_TRUE(SlowMotionController::canSlowMotion);
  // Without the pause the end time scale is set.
  Time::SetTimeScale(1.0f);
  SlowMotionController::AddSlowMotion(0.5f, 0.5f, nullptr, 0.0f, 0.8f);
  RunReal(0.6);
  EXPECT_EQ(Time::timeScale(), 0.8f);
}

TEST_F(SlowMotionAndDrift, TheSceneStartEffectWaitsItsDelayInGameTimeAndEndsAtNormalSpeed) {
  // The defaults: 1 s after the start, half speed for 5 s of real time.
  Load(std::string(kController) + R"(, { "name": "Effect", "components": [ { "type": "ApplyingSlowMotion",
        "desiredEndTimeScale": 0.3, "identifier": "intro" } ] })");
  RunReal(0.95);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  RunReal(0.1);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  RunReal(4.9);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  RunReal(0.15);
  EXPECT_EQ(Time::timeScale(), 1.0f);

  // A delay runs on game time: at half speed a delay of 1 s takes 2 s of real time.
  Time::SetTimeScale(0.5f);
  SlowMotionController::AddSlowMotion(1.0f, 0.25f, 1.0f);
  RunReal(1.9);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  RunReal(0.2);
  EXPECT_EQ(Time::timeScale(), 0.25f);
}

TEST_F(SlowMotionAndDrift, ARequestAtScaleOneOnlyHoldsTheQueueForItsDuration) {
  Load(kController);
  t.Frames(1);
  SlowMotionController::AddSlowMotion(2.0f, 1.0f, "nothing");
  SlowMotionController::AddSlowMotion(1.0f, 0.5f);
  EXPECT_EQ(SlowMotionController::slowMotionList.front().identifier, "nothing");
  RunReal(1.9);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  RunReal(0.2);
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(SlowMotionAndDrift, LeavingASceneMidEffectGivesTheNextSceneAFreeQueueAtNormalSpeed) {
  Load(kController);
  t.Frames(1);
  SlowMotionController::AddSlowMotion(5.0f, 0.5f);
  SlowMotionController::AddSlowMotion(5.0f, 0.25f, 3.0f);
  RunReal(1.0);
  Load(kController, "Next");
  t.Frames(1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(SlowMotionController::canSlowMotion);
  EXPECT_TRUE(SlowMotionController::slowMotionList.empty());
  SlowMotionController::AddSlowMotion(1.0f, 0.5f);
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(SlowMotionAndDrift, WithoutAControllerTheFirstRequestMakesOneAndASecondCopyStepsAside) {
  Load(R"({ "name": "Empty" })");
  t.Frames(1);
  SlowMotionController::AddSlowMotion(1.0f, 0.5f);
  ASSERT_TRUE(SlowMotionController::that);
  EXPECT_EQ(SlowMotionController::that->name(), "SlowMotionController");
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(SlowMotionController::Instance(), SlowMotionController::that.get());

  SlowMotionController* first = SlowMotionController::that.get();
  SceneObject& other = engine::SceneManager::activeScene()->CreateObject("Other");
  auto& copy = other.AddComponent<SlowMotionController>();
  // The last one created runs the effects; the scene's singleton stays the first.
  EXPECT_EQ(SlowMotionController::that.get(), &copy);
  EXPECT_TRUE(first->CheckInstance());
  EXPECT_FALSE(copy.CheckInstance());
  t.Frames(1);
  EXPECT_EQ(other.GetComponent<SlowMotionController>(), nullptr);
  EXPECT_NE(Find("Other"), nullptr);
  // With the runner gone the scene's remaining controller takes the queue over.
  SlowMotionController::AddSlowMotion(0.5f, 0.25f);
  EXPECT_EQ(SlowMotionController::that.get(), first);
  EXPECT_EQ(Time::timeScale(), 0.25f);
}

TEST_F(SlowMotionAndDrift, ASecondBridgeStepsAsideAndMovementDriftsAlongTheObjectsOwnAxes) {
  Load(R"({ "name": "BridgeA", "components": [ { "type": "TPC_Bridge" } ] },
          { "name": "BridgeB", "components": [ { "type": "TPC_Bridge" } ] },
          { "name": "Drift", "rotation": [0, 90, 0], "components": [ { "type": "Movement", "nMovement": [0, 0, 9] } ] })");
  EXPECT_EQ(game::TPC_Bridge::instance.get(), Find("BridgeA")->GetComponent<game::TPC_Bridge>());
  EXPECT_EQ(Find("BridgeB"), nullptr);
  t.Seconds(1.0);
  // (3, 3, 3) a second along its own axes: turned 90 degrees, its z runs along world x.
  EXPECT_NEAR(Vector3::Distance(Find("Drift")->transform().position(), Vector3(3, 3, -3)), 0.0f, 0.1f);
}

}  // namespace
