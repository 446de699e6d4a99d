#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/driving/CheckpointManager.h"
#include "game/driving/StaticHelper.h"
#include "tests/game/driving/LessonScene.h"
#include "tests/support/CaseName.h"

namespace {

using game::CheckpointManager;

/// A route along the car's road: `checkpoints` are (name, z) pairs listed in route order,
/// the parking box at z = 100.
std::string Route(const std::vector<std::pair<std::string, float>>& checkpoints, bool arrows) {
  std::string list;
  std::string children;
  for (const auto& [name, z] : checkpoints) {
    const bool wait = name.rfind("WaitPoint", 0) == 0;
    list += std::string(list.empty() ? "" : ", ") + "\"@Route/" + name + "\"";
    // Every wait point tells its countdown on the HUD's one countdown text.
    children += std::string(children.empty() ? "" : ",\n") + "{ \"template\": \"Rules/" +
                (wait ? "WaitPoint" : "Checkpoint") + "\", \"name\": \"" + name + "\", \"position\": [0, 0, " +
                std::to_string(z) + "]" +
                (wait ? R"(, "components": [ { "type": "WaitPoint", "countdownText": "@Hud/Countdown#Text" } ])" : "") + " }";
  }
  return R"({ "name": "Route", "components": [ { "type": "CheckpointManager", "_checkpoints": [)" + list +
         R"(], "_firstCheckpoint": "res:Rules/Materials/CheckpointFirst", "_secondCheckpoint": "res:Rules/Materials/CheckpointSecond",
           "_finalCheckpoint": "@Route/ParkingBox", "_checkpointArrows": )" +
         (arrows ? "true" : "false") + R"( } ],
    "children": [ )" + children + R"(,
      { "template": "Rules/ParkingBox", "name": "ParkingBox", "position": [0, 0, 100] } ] })";
}

class RouteTest : public tarmac::test::LessonScene {
 protected:
  CheckpointManager& route() { return *Find("Route")->GetComponent<CheckpointManager>(); }
  /// How a checkpoint shows now: "-" hidden, "1st" / "2nd" look, "on" shown without a look.
  std::string Look(const std::string& name) {
    engine::SceneObject* cp = Find("Route/" + name);
    if (!cp || !cp->activeSelf()) return "-";
    auto* renderer = cp->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->enabled()) return route()._checkpointArrows ? "on" : "-";
    if (route()._checkpointArrows) return "on";
    const auto material = renderer->sharedMaterial();
    if (!material) return "on";
    return material->name() == "CheckpointFirst" ? "1st" : material->name() == "CheckpointSecond" ? "2nd" : "on";
  }
  std::string Looks() { return Look("Checkpoint1") + " " + Look("Checkpoint2") + " " + Look("Checkpoint3"); }
  bool BoxShown() { return Find("Route/ParkingBox")->activeSelf(); }
};

struct Leg {
  float z;            // the car's centre drives to here
  const char* looks;  // checkpoints 1 2 3 afterwards
  int index;
  bool box;
};

struct RouteCase {
  const char* name;
  bool arrows;
  std::vector<std::pair<std::string, float>> layout;
  std::vector<Leg> legs;
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class RouteOrderTest : public RouteTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteOrderTest, AdvancesOnlyInTurn) {
  const RouteCase& c = GetParam();
  Load(Route(c.layout, c.arrows));
  Run(0.1);
  EXPECT_EQ(Looks(), c.arrows ? "on on -" : "1st 2nd -");
  EXPECT_FALSE(BoxShown());
  for (const Leg& leg : c.legs) {
    DriveTo(20, leg.z);
    EXPECT_EQ(Looks(), leg.looks) << "at z " << leg.z;
    EXPECT_EQ(route()._index, leg.index) << "at z " << leg.z;
    EXPECT_EQ(BoxShown(), leg.box) << "at z " << leg.z;
  }
}

// Checkpoint boxes are 2 m deep; the car's body reaches 2.7 m ahead of and behind its centre.
const RouteCase kRoutes[] = {
    {"MarkerInOrder", false, {{"Checkpoint1", 10}, {"Checkpoint2", 20}, {"Checkpoint3", 30}},
     {{8, "- 1st 2nd", 1, false}, {18, "- - 1st", 2, false}, {28, "- - -", 3, true}}},
    {"MarkerOutOfOrder", false, {{"Checkpoint1", 20}, {"Checkpoint2", 10}, {"Checkpoint3", 30}},
     {{8, "1st 2nd -", 0, false}, {18, "- 1st 2nd", 1, false}, {28, "- 1st 2nd", 1, false}}},
    // Arrows: the first two act when the car has left them, the last one on entry.
    {"ArrowsInOrder", true, {{"Checkpoint1", 10}, {"Checkpoint2", 20}, {"Checkpoint3", 30}},
     {{8, "on on -", 0, false}, {14.5f, "- on on", 1, false}, {24.5f, "- - on", 2, false}, {28, "- - -", 3, true}}},
    {"ArrowsOutOfOrder", true, {{"Checkpoint1", 20}, {"Checkpoint2", 10}, {"Checkpoint3", 30}},
     {{14.5f, "on on -", 0, false}, {24.5f, "- on on", 1, false}, {34.5f, "- on on", 1, false}}},
};

INSTANTIATE_TEST_SUITE_P(Route, RouteOrderTest, ::testing::ValuesIn(kRoutes),
                         tarmac::test::CaseName());

TEST_F(RouteTest, OutOfTurnCheckpointStillRecordsItsNumber) {
  Load(Route({{"Checkpoint1", 20}, {"Checkpoint2", 10}, {"Checkpoint3", 30}}, false));
  DriveTo(20, 8);
  EXPECT_EQ(game::StaticHelper::instance->lastCheckpoint, 2);
  EXPECT_EQ(route()._index, 0);
}

TEST_F(RouteTest, NumberIsTheFirstRunOfDigitsInTheName) {
  struct Case {
    const char* name;
    int number;
  };
  const Case cases[] = {{"Checkpoint12", 12}, {"cp3 (7)", 3}, {"Checkpoint", 0}, {"Checkpoint99999999999", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(CheckpointManager::CheckpointNumber(c.name), c.number) << c.name;
}

class WaitPointTest : public RouteTest {
 protected:
  engine::Text& countdown() { return *Find("Hud/Countdown")->GetComponent<engine::Text>(); }
  bool CountdownShown() { return Find("Hud/Countdown")->activeSelf(); }
  /// Drives into the wait point at `z` until both sensors have just come inside it, and stands.
  void StandIn(float z) {
    DriveTo(10, z - 1.25f);
    StopFor(0.05);
  }
};

TEST_F(WaitPointTest, CountsThreeTwoOneThenAdvancesAndDisappears) {
  Load(Route({{"Checkpoint1", 10}, {"WaitPoint2", 30}, {"Checkpoint3", 50}}, false));
  Run(0.1);
  EXPECT_FALSE(CountdownShown());
  StandIn(30);
  const char* expected[] = {"3", "2", "1"};
  for (const char* number : expected) {
    Run(0.5);
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(countdown().text, number);
    EXPECT_EQ(route()._index, 1);
    Run(0.5);
  }
  Run(0.2);
  EXPECT_FALSE(Find("Route/WaitPoint2")->activeSelf());
  EXPECT_EQ(route()._index, 2);
  EXPECT_EQ(Look("Checkpoint3"), "1st");
  EXPECT_EQ(game::StaticHelper::instance->lastCheckpoint, 2);
  EXPECT_EQ(events, std::vector<std::string>{"ManualTriggerCheckpoint"});
}

TEST_F(WaitPointTest, FrontSensorAloneDoesNotCount) {
  Load(Route({{"Checkpoint1", 10}, {"WaitPoint2", 30}, {"Checkpoint3", 50}}, false));
  DriveTo(10, 27.5f);  // the front sensor in the front zone, the rear one short of the rear zone
  StopFor(0.05);
  Run(4.0);
  EXPECT_FALSE(CountdownShown());
  EXPECT_EQ(route()._index, 1);
}

TEST_F(WaitPointTest, ReversingOutStopsTheCountdownAndComingBackStartsAtThree) {
  Load(Route({{"Checkpoint1", 10}, {"WaitPoint2", 30}, {"Checkpoint3", 50}}, false));
  StandIn(30);
  Run(1.5);
  EXPECT_EQ(countdown().text, "2");
  ReverseTo(10, 26);
  StopFor(0.05);
  EXPECT_FALSE(CountdownShown());
  Run(3.0);
  EXPECT_EQ(route()._index, 1);
  StandIn(30);
  Run(0.5);
  EXPECT_EQ(countdown().text, "3");
  Run(3.0);
  EXPECT_EQ(route()._index, 2);
}

// A wait point advances the route with its own number, so it works first on the route, twice
// in a row and last, with no checkpoint trigger around to hear it.
struct WaitRoute {
  const char* name;
  bool arrows;
  std::vector<std::pair<std::string, float>> layout;
  std::vector<float> waits;
};

void PrintTo(const WaitRoute& c, std::ostream* os) { *os << c.name; }

class WaitPointRouteTest : public WaitPointTest, public ::testing::WithParamInterface<WaitRoute> {};

TEST_P(WaitPointRouteTest, NeverStallsTheRoute) {
  const WaitRoute& c = GetParam();
  Load(Route(c.layout, c.arrows));
  for (float z : c.waits) {
    DriveTo(10, z - 5);
    const int before = route()._index;
    StandIn(z);
    Run(3.3);
    EXPECT_EQ(route()._index, before + 1) << "wait point at z " << z;
  }
  DriveTo(20, 60);
  EXPECT_EQ(route()._index, static_cast<int>(c.layout.size()));
  EXPECT_TRUE(BoxShown());
}

const WaitRoute kWaitRoutes[] = {
    {"FirstOnTheRoute", false, {{"WaitPoint1", 10}, {"Checkpoint2", 30}}, {10}},
    {"TwoInARow", false, {{"Checkpoint1", 5}, {"WaitPoint2", 20}, {"WaitPoint3", 35}}, {20, 35}},
    {"LastInArrowsMode", true, {{"Checkpoint1", 5}, {"WaitPoint2", 20}}, {20}},
};

INSTANTIATE_TEST_SUITE_P(Wait, WaitPointRouteTest, ::testing::ValuesIn(kWaitRoutes),
                         tarmac::test::CaseName());

TEST_F(WaitPointTest, OutOfTurnWaitPointKeepsTheRouteAndStays) {
  Load(Route({{"Checkpoint1", 40}, {"WaitPoint2", 20}, {"Checkpoint3", 60}}, false));
  StandIn(20);
  Run(3.5);
  EXPECT_EQ(route()._index, 0);
  EXPECT_TRUE(Find("Route/WaitPoint2")->activeSelf());
  EXPECT_TRUE(events.empty());
}

class ParkingTest : public tarmac::test::LessonScene {
 protected:
  static constexpr const char* kBox = R"({ "template": "Rules/ParkingBox", "name": "Box", "position": [0, 0, 30] })";
  int Count(const std::string& event) { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

TEST_F(ParkingTest, FastEntryFailsAndOnlyANewSlowEntryPasses) {
  Load(kBox);
  DriveTo(25, 29.2);  // both sensors have just come in
  EXPECT_EQ(Count("CheckParking"), 1);
  // Braking to 10 and standing inside tests nothing more.
  car->throttleInput = 0;
  car->brakeInput = 1;
  Run(0.1);
  EXPECT_NEAR(car->speed(), 10.0f, 1.0f);
  StopFor(2.0);
  EXPECT_EQ(Count("CheckParking"), 1);
  EXPECT_EQ(Count("SuccessfulParking"), 0);
  // Out backwards (the front sensor leaves its zone) and back in at 20.
  ReverseTo(10, 25);
  StopFor(0.1);
  EXPECT_EQ(Count("CheckParking"), 1);
  DriveTo(20, 29.5);
  StopFor(1.0);
  EXPECT_EQ(Count("CheckParking"), 2);
  EXPECT_EQ(Count("SuccessfulParking"), 1);
}

// The parking box and the wait point fit every vehicle the player can drive, from the quad to
// the semi truck, with a metre to spare either way of the box's centre.
TEST_F(ParkingTest, EveryVehicleFitsTheBoxAndTheWaitPointAMetreEitherWayOfTheirCentre) {
  for (int n = 1; n <= 8; ++n) {
    const std::string vehicle = "Car" + std::to_string(n);
    for (const float off : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
      SCOPED_TRACE(vehicle + " at " + std::to_string(off));
      Load(std::string(kBox) + R"(, { "template": "Rules/WaitPoint", "name": "Wait", "position": [20, 0, 30],
             "components": [ { "type": "WaitPoint", "countdownText": "@Hud/Countdown#Text" } ] })",
           1, vehicle);
      events.clear();
      car->transform().SetPosition({0.0f, 0.0f, 30.0f + off});
      Run(0.1);
      EXPECT_GT(Count("SuccessfulParking"), 0);
      car->transform().SetPosition({20.0f, 0.0f, 30.0f + off});
      Run(0.1);
      EXPECT_TRUE(Find("Hud/Countdown")->activeSelf()) << "the wait point counts down";
    }
  }
}

TEST_F(ParkingTest, EnteredBackwardsRaisesNothing) {
  Load(R"({ "template": "Rules/ParkingBox", "name": "Box", "position": [0, 0, 30], "rotation": [0, 180, 0] })");
  DriveTo(10, 30);
  StopFor(1.0);
  EXPECT_EQ(Count("CheckParking"), 0);
}

}  // namespace
