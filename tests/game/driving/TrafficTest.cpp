#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Project.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/WaypointMover.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/driving/Radar.h"
#include "game/driving/TrafficSpawnner.h"
#include "game/driving/WheelManager.h"
#include "tests/game/driving/LessonScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShippedContent.h"

namespace {

using engine::SceneObject;
using engine::WaypointMover;
using tarmac::test::LessonScene;

/// An open path far to the side of the player's car, running `length` metres north.
std::string Path(const std::string& name, float x, float length) {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "WaypointPath", "points": [ [)" + std::to_string(x) +
         R"(, 0, 0], [)" + std::to_string(x) + ", 0, " + std::to_string(length) + "] ] } ] }";
}

/// A traffic car of the real content standing on its own, facing `yaw`; its mover does not start.
std::string StandingCar(const std::string& name, const std::string& position, int yaw) {
  return R"({ "name": ")" + name + R"(", "template": "Traffic/TrafficCar1", "position": )" + position +
         R"(, "rotation": [0, )" + std::to_string(yaw) + R"(, 0],
       "components": [ { "type": "WaypointMover", "onStart": false } ] })";
}

/// A collider standing on the path of the traffic, with a tag.
std::string Obstacle(const std::string& name, const std::string& tag, float z, bool trigger = false) {
  return R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [100, 0.75, )" + std::to_string(z) +
         R"(], "components": [ { "type": "BoxCollider", "isTrigger": )" + (trigger ? "true" : "false") +
         R"(, "size": [2, 1.5, 1] } ] })";
}

class Traffic : public LessonScene {
 protected:
  WaypointMover* Mover(const std::string& path) { return Find(path)->GetComponent<WaypointMover>(); }
};

TEST_F(Traffic, EachPathGetsAsManyCarsAsItsRunHoldsEachAtLeastAGapBehindTheOneBefore) {
  // TrafficCar1 moves at 8 m/s, so a run of D seconds is 8 D metres.
  struct Case {
    float seconds;
    int traffic;
    int cars;
  };
  const std::vector<Case> cases = {{2.0f, 12, 1}, {3.0f, 12, 2}, {20.0f, 12, 12}, {20.0f, 5, 5}, {20.0f, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s with _traffic " + std::to_string(c.traffic));
    Load(Path("PathA", 100, 8.0f * c.seconds) + ",\n" + Path("PathB", 140, 8.0f * c.seconds) + R"(,
      { "name": "Spawner2", "components": [ { "type": "TrafficSpawnner", "_traffic": )" +
             std::to_string(c.traffic) + R"(,
        "_pathList": ["@PathA#WaypointPath", "@PathB#WaypointPath"], "_preafabList": ["res:Traffic/TrafficCar1"] } ] })");
    t.Frames(1);
    auto* spawner = Find("Spawner2")->GetComponent<game::TrafficSpawnner>();
    ASSERT_EQ(spawner->_splineMoves.size(), 2u);
    EXPECT_EQ(Find("Spawner2")->childCount(), 2 * c.cars);
    for (std::size_t path = 0; path < 2; ++path) {
      const auto& movers = spawner->_splineMoves[path];
      ASSERT_EQ(static_cast<int>(movers.size()), c.cars);
      for (int k = 0; k < c.cars; ++k) {
        const WaypointMover& mover = *movers[static_cast<std::size_t>(k)];
        EXPECT_EQ(mover.name(), "TrafficItem" + std::to_string(k));
        EXPECT_EQ(mover.pathContainer.get(), Find(path ? "PathB" : "PathA")->GetComponent<engine::WaypointPath>());
        EXPECT_TRUE(mover.isPlaying());
        EXPECT_LE(mover.elapsed(), c.seconds);
        if (k == 0) continue;
        // All move at one speed, so the gaps laid out stay as they were.
        const float gap = mover.elapsed() - movers[static_cast<std::size_t>(k - 1)]->elapsed();
        EXPECT_GE(gap, game::TrafficSpawnner::_vehicleSize - 1e-3f) << "car " << k;
        if (c.seconds == 3.0f) {
          EXPECT_NEAR(gap, 1.5f, 1e-3f);
        }
      }
    }
    TearDown();
  }
}

// A crawling mover makes a run too long for an int to count: the path holds the full count, each
// car still on the path.
TEST_F(Traffic, AMoverTooSlowToCountItsRunStillGetsTheFullCount) {
  // Inactive at the load, so the first car can be slowed before the path is laid out.
  Load(Path("PathA", 100, 80.0f) + R"(,
      { "name": "Spawner2", "active": false, "components": [ { "type": "TrafficSpawnner", "_traffic": 7,
        "_pathList": ["@PathA#WaypointPath"], "_preafabList": ["res:Traffic/TrafficCar1"] } ] })");
  Find("Spawner2")->SetActive(true);
  auto* spawner = Find("Spawner2")->GetComponent<game::TrafficSpawnner>();
  ASSERT_EQ(spawner->_splineMoves.size(), 1u);
  ASSERT_EQ(spawner->_splineMoves[0].size(), 1u) << "laid out already";
  spawner->_splineMoves[0].front()->speed = 1e-30f;
  t.Frames(1);
  const auto& movers = spawner->_splineMoves[0];
  ASSERT_EQ(movers.size(), 7u);
  for (const auto& mover : movers) {
    const float z = mover->transform().position().z;
    EXPECT_TRUE(z >= -0.01f && z <= 80.01f) << mover->name() << " at " << z;
  }
}

TEST_F(Traffic, ATrafficOutOfRangeIsClampedAndASpawnerWithoutTemplatesIsLogged) {
  engine::LogCapture log;
  Load(Path("PathA", 100, 80) + R"(,
      { "name": "Spawner2", "components": [ { "type": "TrafficSpawnner", "_traffic": 30,
        "_pathList": ["@PathA#WaypointPath"], "_preafabList": ["res:Traffic/TrafficCar2"] } ] },
      { "name": "Empty", "components": [ { "type": "TrafficSpawnner", "_pathList": ["@PathA#WaypointPath"] } ] })");
  t.Frames(1);
  auto* spawner = Find("Spawner2")->GetComponent<game::TrafficSpawnner>();
  EXPECT_EQ(spawner->_traffic, 25);
  ASSERT_EQ(spawner->_splineMoves.size(), 1u);
  // 80 m at TrafficCar2's 9 m/s is 8.9 s: five cars.
  EXPECT_EQ(spawner->_splineMoves[0].size(), 5u);
  EXPECT_EQ(Find("Empty")->childCount(), 0);
  EXPECT_TRUE(log.Contains("_traffic 30 is outside 0 to 25"));
  EXPECT_TRUE(log.Contains("no car templates"));
}

TEST_F(Traffic, TheDetectorStopsForWhatItsKindStopsForAndDrivesOnOtherwise) {
  // A car on a straight road north at x 100, and something standing across it at z 30.
  struct Case {
    std::string tag;
    bool character;
    bool trigger;
    bool stops;
  };
  const std::vector<Case> cases = {
      {"Traffic", false, false, true},         {"People", false, false, true},
      {"Vehicle", false, false, true},          {"Player", false, false, true},
      {"FrontCarZone", false, true, true},      {"RearCarZone", true, true, true},
      {"StopArea", false, true, true},          {"StopArea", true, true, false},
      {"StopAreaCharacter", true, true, true},  {"StopAreaCharacter", false, true, false},
      {"Untagged", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag + (c.character ? " for a pedestrian" : " for a car"));
    Load(Path("Road", 100, 200) + ",\n" + Obstacle("Thing", c.tag, 30, c.trigger) + R"(,
      { "name": "Car", "template": "Traffic/TrafficCar1",
        "components": [ { "type": "WaypointMover", "pathContainer": "@Road#WaypointPath", "repeat": false } ],
        "overrides": { "Radar": { "components": [ { "type": "Radar", "isCharacter": )" +
         std::string(c.character ? "true" : "false") + R"( } ] } } })");
    Run(6.0);
    WaypointMover* car = Mover("Car");
    const float z = Find("Car")->transform().position().z;
    if (c.stops) {
      EXPECT_LT(z, 30.0f);
      EXPECT_LT(car->speed, 0.01f);
    } else {
      EXPECT_GT(z, 40.0f);
      EXPECT_FLOAT_EQ(car->speed, 8.0f);
    }
    TearDown();
  }
}

TEST_F(Traffic, AStopAreaHoldsUntilItGoesOffAndTheFirstThingToLeaveClearsTheWay) {
  Load(Path("Road", 100, 200) + ",\n" + Obstacle("Area", "StopArea", 30, true) + ",\n" +
       Obstacle("Other", "Traffic", 500) + ",\n" + Obstacle("Third", "People", 600) + R"(,
      { "name": "Car", "template": "Traffic/TrafficCar1",
        "components": [ { "type": "WaypointMover", "pathContainer": "@Road#WaypointPath", "repeat": false } ] })");
  Run(6.0);
  SceneObject& car = *Find("Car");
  const float held = car.transform().position().z;
  ASSERT_LT(held, 30.0f);
  // Another car comes into the detector and goes again: its leaving clears the flag, but the
  // area it still stands in holds it.
  SceneObject& other = *Find("Other");
  other.transform().SetPosition({100, 0.75f, held + 5.0f});
  Run(0.5);
  other.transform().SetPosition({100, 0.75f, 500});
  Run(2.0);
  EXPECT_FALSE(car.GetComponentInChildren<game::Radar>()->_somethingDetected);
  EXPECT_NEAR(car.transform().position().z, held, 0.05f);
  // The area goes off: the car speeds back up to its own speed.
  Find("Area")->SetActive(false);
  Run(3.0);
  EXPECT_GT(car.transform().position().z, held + 10.0f);
  EXPECT_FLOAT_EQ(Mover("Car")->speed, 8.0f);

  // Two things in front and one of them leaving: the way reads clear although one stays.
  SceneObject& third = *Find("Third");
  const engine::Vector3 ahead = car.transform().position() + engine::Vector3(0, 0.75f, 4.5f);
  other.transform().SetPosition(ahead);
  third.transform().SetPosition(ahead);
  Run(0.5);
  const float stopped = car.transform().position().z;
  EXPECT_LT(Mover("Car")->speed, 0.01f);
  other.transform().SetPosition({100, 0.75f, 500});
  Run(2.0);
  EXPECT_GT(car.transform().position().z, stopped + 5.0f);
}

TEST_F(Traffic, ASpeedTheMoverRefusesIsOfferedAndLoggedEveryFrameThoughItStaysTheSame) {
  Load(Path("Road", 100, 200) + R"(,
      { "name": "Car", "template": "Traffic/TrafficCar1",
        "components": [ { "type": "WaypointMover", "pathContainer": "@Road#WaypointPath", "speed": -2 } ] })");
  Run(0.5);
  engine::LogCapture log;
  t.Frames(3);
  EXPECT_EQ(log.Count("WaypointMover on Car: refused speed -2.000000, keeping -2.000000"), 3);
  EXPECT_EQ(Mover("Car")->speed, -2.0f);
}

TEST_F(Traffic, WheelsRollWithTheMoverAndTheFrontOnesSteerWithTheTurnClampedTo60) {
  Load(StandingCar("Car", "[100, 0, 0]", 0));
  auto* wheels = Find("Car")->GetComponent<game::WheelManager>();
  ASSERT_EQ(wheels->_wheels.size(), 2u);
  ASSERT_EQ(wheels->_frontWheels.size(), 2u);
  struct Case {
    float lastYaw;
    float yaw;
    float steer;
  };
  // The yaw is read back as 0..360: crossing north from 359 to 1 is a jump the clamp bounds.
  const std::vector<Case> cases = {{0, 3, 30}, {10, 7, -30}, {0, 45, 60}, {359, 1, -60}, {1, 359, 60}, {90, 90, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lastYaw) + " to " + std::to_string(c.yaw));
    wheels->_lastAngle = c.lastYaw;
    wheels->_wheelAngle = 0.0f;
    Find("Car")->transform().SetLocalEulerAngles({0, c.yaw, 0});
    t.Frames(1);
    const float roll = engine::Time::deltaTime() * 8.0f * game::WheelManager::SpeedCoeff * 5.0f;
    EXPECT_NEAR(wheels->_wheelAngle, roll, 1e-3f);
    EXPECT_NEAR(wheels->_lastAngle, c.yaw, 1e-3f);
    const engine::Quaternion front = engine::Quaternion::Euler(roll, c.steer, 0);
    const engine::Quaternion rear = engine::Quaternion::Euler(roll, 0, 0);
    EXPECT_NEAR(engine::Quaternion::Angle(wheels->_frontWheels[0]->localRotation(), front), 0.0f, 0.1f);
    EXPECT_NEAR(engine::Quaternion::Angle(wheels->_wheels[1]->localRotation(), rear), 0.0f, 0.1f);
    // Bit for bit what setting the wheel's roll gives a wheel, though the rolls are kept and shared.
    const engine::Quaternion set = engine::Quaternion::Euler(wheels->_wheelAngle, 0, 0).normalized();
    for (const auto& wheel : wheels->_wheels) EXPECT_TRUE(engine::Quaternion::Identical(wheel->localRotation(), set));
  }
}

// The wheels, the movers and the detector keep what their handles read: a wheel destroyed, a list
// entry or a mover handle replaced between two frames is followed from the very next one.
TEST_F(Traffic, WheelsAndDetectorFollowTheirHandlesWhenAWheelIsDestroyedOrAHandleReplaced) {
  using engine::Quaternion;
  Load(Path("Road", 100, 400) + R"(,
      { "name": "Car", "template": "Traffic/TrafficCar1",
        "components": [ { "type": "WaypointMover", "pathContainer": "@Road#WaypointPath" } ] },
      { "name": "Spare", "position": [140, 0, 0],
        "components": [ { "type": "WaypointMover", "onStart": false, "speed": 2 } ] },
      { "name": "Extra", "position": [160, 0, 0] },
      { "name": "Walker", "template": "Traffic/Pedestrian", "position": [120, 0, 0],
        "components": [ { "type": "WaypointMover", "onStart": false } ] })");
  Run(0.5);
  auto* wheels = Find("Car")->GetComponent<game::WheelManager>();
  ASSERT_EQ(wheels->_wheels.size(), 2u);
  ASSERT_EQ(wheels->_frontWheels.size(), 2u);

  // Destroyed inside a frame: the rest of that frame no longer turns it, though it is not freed yet.
  engine::Transform* gone = wheels->_wheels[0].get();
  const Quaternion held = gone->localRotation();
  engine::Destroy(&gone->gameObject());
  wheels->OnFrame();
  EXPECT_TRUE(Quaternion::Identical(gone->localRotation(), held));
  EXPECT_FALSE(Quaternion::Identical(wheels->_wheels[1]->localRotation(), held));
  t.Frames(2);
  EXPECT_EQ(wheels->_wheels[0].get(), nullptr);

  // A steering wheel's entry swapped for another object: that one turns, the old wheel stays.
  engine::Transform& spare = Find("Spare")->transform();
  engine::Transform* old = wheels->_frontWheels[0].get();
  wheels->_frontWheels[0] = &spare;
  t.Frames(1);
  const Quaternion left = old->localRotation();
  EXPECT_TRUE(Quaternion::Identical(spare.localRotation(), wheels->_frontWheels[1]->localRotation()));
  EXPECT_FALSE(Quaternion::Identical(spare.localRotation(), Quaternion::identity()));
  t.Frames(1);
  EXPECT_TRUE(Quaternion::Identical(old->localRotation(), left));

  // A list grown past the wheels kept turns its new wheel with the rest; shrunk back, it leaves it.
  engine::Transform& extra = Find("Extra")->transform();
  wheels->_wheels.push_back(&extra);
  t.Frames(1);
  EXPECT_TRUE(Quaternion::Identical(extra.localRotation(), wheels->_wheels[1]->localRotation()));
  EXPECT_FALSE(Quaternion::Identical(extra.localRotation(), Quaternion::identity()));
  wheels->_wheels.pop_back();
  const Quaternion dropped = extra.localRotation();
  t.Frames(1);
  EXPECT_TRUE(Quaternion::Identical(extra.localRotation(), dropped));
  EXPECT_FALSE(Quaternion::Identical(wheels->_wheels[1]->localRotation(), dropped));

  // The movers' handles swapped: the wheels roll with the new one and the detector brakes it.
  WaypointMover* other = Mover("Spare");
  wheels->_splineMove = other;
  auto* radar = Find("Car/Radar")->GetComponent<game::Radar>();
  radar->_splineMove = other;
  radar->_somethingDetected = true;
  t.Frames(1);
  EXPECT_LT(other->speed, 2.0f);
  EXPECT_EQ(Mover("Car")->speed, 8.0f);
  EXPECT_LE(wheels->_wheelSpeed, 2.0f * game::WheelManager::SpeedCoeff);

  // A stopped walker's animation stops; with its animator destroyed, it stops the new one.
  SceneObject& walker = *Find("Walker");
  walker.GetComponentInChildren<game::Radar>()->_somethingDetected = true;
  t.Frames(1);
  EXPECT_FALSE(walker.GetComponent<engine::Animator>()->enabled());
  engine::Destroy(walker.GetComponent<engine::Animator>());
  t.Frames(1);
  auto& animator = walker.AddComponent<engine::Animator>();
  ASSERT_TRUE(animator.enabled());
  t.Frames(1);
  EXPECT_FALSE(animator.enabled());
}

TEST_F(Traffic, PauseResumeAndRewindEventsStopAndStartTheTraffic) {
  Load(Path("Road", 100, 400) + R"(,
      { "name": "Car", "template": "Traffic/TrafficCar1",
        "components": [ { "type": "WaypointMover", "pathContainer": "@Road#WaypointPath" } ] },
      { "name": "Walker", "template": "Traffic/Pedestrian", "position": [120, 0, 0],
        "components": [ { "type": "WaypointMover", "onStart": false } ] })");
  Run(0.5);
  WaypointMover* car = Mover("Car");
  auto* wheels = Find("Car")->GetComponent<game::WheelManager>();
  auto* radar = Find("Car/Radar")->GetComponent<game::Radar>();
  using game::EventManager;
  EventManager::Trigger("StopGame");
  EXPECT_FALSE(car->isPlaying());
  EXPECT_TRUE(wheels->_canRotate);
  EventManager::Trigger("ResumeGame");
  EXPECT_TRUE(car->isPlaying());
  EventManager::Trigger("RestartByCollision");
  EXPECT_FALSE(car->isPlaying());
  EXPECT_FALSE(wheels->_canRotate);
  EventManager::Trigger("StartRewind");
  EXPECT_TRUE(car->isPlaying());
  EXPECT_TRUE(wheels->_canRotate);
  EXPECT_TRUE(radar->_isRewind);
  // While rewinding the detector leaves the speed alone, even with something in front.
  radar->_somethingDetected = true;
  Run(0.5);
  EXPECT_FLOAT_EQ(car->speed, 8.0f);
  EventManager::Trigger("StopRewind");
  EXPECT_FALSE(radar->_isRewind);
  Run(0.1);
  EXPECT_LT(car->speed, 0.01f);
  // A disabled listener hears nothing.
  Find("Car")->SetActive(false);
  EXPECT_EQ(EventManager::ListenerCount("StopRewind"), 1);  // the pedestrian's detector
}

TEST_F(Traffic, HittingThePlayersVehicleFailsACareerLessonEachTimeAndNothingElse) {
  for (int mode : {1, 0}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    events.clear();
    // A car stands across the road 15 m ahead of the player's vehicle.
    Load(StandingCar("Car", "[0, 0, 15]", 90), mode);
    // Nothing pushes back in this world: the vehicle drives through the car and back through it.
    DriveTo(20.0f, 25.0f, 5.0);
    ReverseTo(20.0f, 0.0f, 5.0);
    int failed = 0;
    for (const std::string& e : events) failed += e == "LevelFailed";
    EXPECT_EQ(failed, mode == 1 ? 2 : 0);
    TearDown();
  }
}

/// The real terrains: their traffic keeps to the ring road and sidewalks round the lessons.
class TerrainTraffic : public LessonScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(TerrainTraffic, CarsAndPedestriansMoveRoundTheCityClearOfEveryLessonRoute) {
  game::SaveSystem::OwnedVehicleSetIndex(0);
  game::SaveSystem::OwnedVehicleSetName("Car1");
  game::SaveSystem::SetOwnedVehiclesNumber();
  game::GamePlayData::mode = 1;
  game::GamePlayData::level = tarmac::test::ShippedContent::Lessons(GetParam()) - 1;
  ASSERT_TRUE(t.engine().LoadSceneNow(GetParam()));
  t.Frames(2);
  SceneObject* cars = Find("Traffic/Cars");
  ASSERT_NE(cars, nullptr);
  auto* spawner = cars->GetComponent<game::TrafficSpawnner>();
  ASSERT_EQ(spawner->_splineMoves.size(), 2u);
  std::vector<SceneObject*> movers;
  for (const auto& lane : spawner->_splineMoves) {
    EXPECT_EQ(lane.size(), 12u);
    for (const auto& mover : lane) movers.push_back(&mover->gameObject());
  }
  SceneObject* walkers = Find("Traffic/Pedestrians");
  for (int i = 0; i < walkers->childCount(); ++i) movers.push_back(walkers->GetChild(i));
  EXPECT_EQ(walkers->childCount(), 12);

  // Every piece of every lesson.
  std::vector<engine::Vector3> lessons;
  SceneObject* levels = Find("Levels");
  for (int i = 0; i < levels->childCount(); ++i) {
    std::vector<SceneObject*> stack = {levels->GetChild(i)};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      lessons.push_back(o->transform().position());
      for (int k = 0; k < o->childCount(); ++k) stack.push_back(o->GetChild(k));
    }
  }
  std::vector<engine::Vector3> before;
  for (SceneObject* m : movers) before.push_back(m->transform().position());
  std::vector<float> farthest(movers.size(), 0.0f);
  for (int second = 0; second < 30; ++second) {
    t.Frames(60);
    for (std::size_t i = 0; i < movers.size(); ++i) {
      farthest[i] = std::max(farthest[i], engine::Vector3::Distance(movers[i]->transform().position(), before[i]));
      for (const engine::Vector3& p : lessons) {
        const engine::Vector3 d = movers[i]->transform().position() - p;
        ASSERT_GT(std::sqrt(d.x * d.x + d.z * d.z), 15.0f) << movers[i]->name() << " near a lesson piece";
      }
    }
  }
  // Nobody stands still for good: nothing blocks the ring.
  for (std::size_t i = 0; i < movers.size(); ++i) EXPECT_GT(farthest[i], 10.0f) << movers[i]->name();
}

// Where the ring meets its crossings the traffic waits its turn: cars at the stop area before
// the zebra while the walkers cross, walkers at the kerb while the cars pass, and each goes on
// when the light changes.
TEST_P(TerrainTraffic, CarsAndWalkersWaitAtTheRingsCrossingsAndGoOn) {
  game::SaveSystem::OwnedVehicleSetIndex(0);
  game::SaveSystem::OwnedVehicleSetName("Car1");
  game::SaveSystem::SetOwnedVehiclesNumber();
  game::GamePlayData::mode = 0;
  ASSERT_TRUE(t.engine().LoadSceneNow(GetParam()));
  t.Frames(2);
  const auto radars = Find("Traffic")->GetComponentsInChildren<game::Radar>();
  ASSERT_FALSE(radars.empty());
  // Per kind (car, walker): held at its stop area, and later going on at its own speed again.
  bool held[2] = {false, false};
  bool wentOn[2] = {false, false};
  std::vector<bool> wasHeld(radars.size(), false);
  for (int frame = 0; frame < 40 * 60; ++frame) {
    t.Frames(1);
    for (std::size_t i = 0; i < radars.size(); ++i) {
      const game::Radar& radar = *radars[i];
      const int kind = radar.isCharacter ? 1 : 0;
      const float speed = radar._splineMove->speed;
      const char* tag = radar.isCharacter ? "StopAreaCharacter" : "StopArea";
      if (radar._stopArea && radar._stopArea->tag() == tag && speed < 0.01f) held[kind] = wasHeld[i] = true;
      if (wasHeld[i] && !radar._stopArea && speed > 0.5f * radar.baseSpeed) wentOn[kind] = true;
    }
  }
  EXPECT_TRUE(held[0]) << "no car waited at a crossing";
  EXPECT_TRUE(wentOn[0]) << "no waiting car went on";
  EXPECT_TRUE(held[1]) << "no walker waited at a kerb";
  EXPECT_TRUE(wentOn[1]) << "no waiting walker went on";
}

INSTANTIATE_TEST_SUITE_P(BothCities, TerrainTraffic, ::testing::Values("Terrain1", "Terrain2"),
                         tarmac::test::CaseName());

}  // namespace
