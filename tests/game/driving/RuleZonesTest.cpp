/*
 * Drives a car through stop-sign, traffic-light, speed-limit and blinker zones and checks how the
 * game judges it. Each scenario names a zone, a drive and the expected outcome; one parameterised
 * test loads the zone, runs the drive, lets the message feed empty itself and then compares the
 * messages shown and the infraction count. Timing matters as much as position, because the lights
 * and the speed polls follow game time, so several drives wait for an absolute second before
 * moving. The detail tests at the end look at states between those steps, such as the lamps and
 * colliders through a whole light cycle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/core/GamePlayData.h"
#include "game/driving/SemaphoreManager.h"
#include "game/driving/StaticHelper.h"
#include "tests/game/driving/LessonScene.h"
#include "tests/support/CaseName.h"

namespace {

using engine::IndicatorState;
using game::GamePlayData;
using tarmac::test::LessonScene;

// Compared with the feed letter for letter. The scenario table copies these texts while the
// globals are initialised, in order of definition, so they have to stay above it.
const std::string kStopped = "YOU STOPPED AT A STOP SIGN";
const std::string kNoStop = "+1 INFRACTION FOR NOT STOPPING AT A STOP SIGN";
const std::string kRespected = "YOU RESPECTED THE TRAFFIC LIGHTS";
const std::string kRedLight = "+1 INFRACTION FOR NOT RESPECTING THE TRAFFIC LIGHTS";
const std::string kOverLimit = "+1 INFRACTION FOR DRIVING OVER SPEED LIMIT";
const std::string kBlinkerOk = "CORRECT BLINKER USAGE";
const std::string kBlinkerWrong = "+1 INFRACTION WRONG BLINKER USAGE";

// The zones of the scenarios, from the rule templates, on the car's road (x = 0, driving +z).
// The crossing's south approach lane is 2 m right of its centre, so the light sits at x = -2;
// the car's front reaches its red-light collider (z 35..36) from z = 32.3 on.
const std::string kStopZone = R"({ "template": "Rules/StopSignZone", "name": "Stop", "position": [0, 0, 30] })";
// The 32.3 is the collider's near edge at 35 less the 2.7 m from the car's centre to its front.
const std::string kLight = R"({ "template": "Rules/TrafficLight", "name": "Light", "position": [-2, 0, 40] })";
// The same crossing with its south red-light collider moved out in front of the crossing zone.
const std::string kLightRedOutside = R"({ "template": "Rules/TrafficLight", "name": "Light", "position": [-2, 0, 40],
  "overrides": { "Lights/RedCollider0": { "position": [2, 1, -9] } } })";
// The first sign gives no limit, so the template's own applies, which is 50 in the sign test
// below; the second overrides it with 30.
const std::string kSigns = R"({ "template": "Rules/SpeedLimitSign", "name": "Fifty", "position": [0, 0, 5] },
  { "template": "Rules/SpeedLimitSign", "name": "Thirty", "position": [0, 0, 15],
    "components": [ { "type": "SpeedLimit", "speedLimit": 30 } ] })";
const std::string kLeftZone = R"({ "template": "Rules/BlinkerZone", "name": "Blinker", "position": [0, 0, 20] })";

struct Scenario {
  const char* name;
  // Points at one of the constants above. The test recognises a zone by this address, so a copy
  // with the same text would not do.
  const std::string* zone;
  std::function<void(LessonScene&)> drive;
  std::vector<std::string> messages;
  int mistakes;
  /// The zone object still active at the end (stop-sign and blinker zones judge once).
  bool zoneStays;
};

void Drive(LessonScene& s, float kmh, float z) { s.DriveTo(kmh, z); }
void Stop(LessonScene& s, double seconds) { s.StopFor(seconds); }
void Blink(LessonScene& s, IndicatorState state, bool left) { s.PressBlinker(state, left); }
/// Stands still until `second` of game time.
void WaitUntil(LessonScene& s, double second) {
  // The second is absolute, not a duration: with the clock at 0.1, waiting until 9.0 stands for
  // 8.9 s. If that moment has already passed, the drive goes on without a pause.
  const double now = engine::Time::time();
  if (second > now) Stop(s, second - now);
}

// GoogleTest finds this by argument type and prints the name in failures in place of the raw bytes
// of the struct.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class RuleZonesTest : public LessonScene, public ::testing::WithParamInterface<Scenario> {};

TEST_P(RuleZonesTest, DrivenScenario) {
  const Scenario& s = GetParam();
  Load(*s.zone);
  Run(0.1);
  s.drive(*this);
  Run(8.0);  // the feed shows what is queued
  EXPECT_EQ(shown, s.messages);
  EXPECT_EQ(GamePlayData::infractions, s.mistakes);
  // Light and sign scenarios get no name here, so their zoneStays is not compared.
  const std::string zone = s.zone == &kStopZone ? "Stop" : s.zone == &kLeftZone ? "Blinker" : "";
  if (!zone.empty()) {
    EXPECT_EQ(Find(zone)->activeSelf(), s.zoneStays);
  }
}

const Scenario kScenarios[] = {
    {"StopAndGo", &kStopZone,
     [](LessonScene& s) {
       Drive(s, 30, 29);
       Stop(s, 1.0);
       Drive(s, 30, 60);
     },
     {kStopped}, 0, false},
    {"NoStop", &kStopZone, [](LessonScene& s) { Drive(s, 30, 60); }, {kNoStop}, 1, false},
    {"SlowRollIsNoStop", &kStopZone, [](LessonScene& s) { Drive(s, 5, 40); }, {kNoStop}, 1, false},
    // Pair 0-1 is green from 1 s to 7 s, then yellow, red from 8 s to 14 s, yellow to 15 s.
    {"GreenCrossed", &kLight, [](LessonScene& s) { Drive(s, 30, 70); }, {kRespected}, 0, true},
    {"RedCrossed", &kLight,
     [](LessonScene& s) {
       // Second 9 lies in the red phase of pair 0-1.
       WaitUntil(s, 9.0);
       Drive(s, 30, 70);
     },
     {kRedLight}, 1, true},
    {"RedTouchedBeforeTheCrossingCountsNothing", &kLightRedOutside,
     [](LessonScene& s) {
       // The same drive as RedCrossed; just the place of the collider differs, and with it the
       // verdict.
       WaitUntil(s, 9.0);
       Drive(s, 30, 70);
     },
     {kRespected}, 0, true},
    {"StoppedAtRedThenGreen", &kLight,
     [](LessonScene& s) {
       WaitUntil(s, 9.0);
       Drive(s, 20, 28);  // the front stops short of the red-light collider, inside the crossing
       // The pair is green again from 15 s, so the car crosses the line on green after standing
       // inside the zone at red.
       WaitUntil(s, 15.5);
       Drive(s, 30, 70);
     },
     {kRespected}, 0, true},
    {"YellowSecondIsStillRed", &kLight,
     [](LessonScene& s) {
       WaitUntil(s, 9.0);
       Drive(s, 20, 31);
       // At z 31 the front is at 33.7, 1.3 m short of the collider. A steady 20 km/h covers that
       // in about 0.23 s, so leaving at 14.3 s touches it near 14.5 s, inside the yellow second
       // that ends at 15.
       WaitUntil(s, 14.3);
       Drive(s, 20, 70);
     },
     {kRedLight}, 1, true},
    {"CrossedTwiceJudgesTwice", &kLight,
     [](LessonScene& s) {
       Drive(s, 30, 70);
       s.car->transform().SetPosition({0, 0, 0});
       WaitUntil(s, 9.0);
       // From z 0 a steady 30 km/h brings the front to the collider after about 3.9 s, near 12.9 s
       // and so before the red phase ends at 14. A much later start or a slower drive would change
       // the verdict.
       Drive(s, 30, 70);
     },
     {kRespected, kRedLight}, 1, true},
    // Polls at 1, 4 and 7 s: under 50 at the first, over 30 at the others.
    {"OverTheLimitAcrossPolls", &kSigns,
     [](LessonScene& s) {
       Drive(s, 40, 20);
       s.car->maxSpeed = 40;
       // Ends after the poll at 7 s and before the one at 10 s. The stop that follows matters too:
       // the test runs 8 s more, and a car still over 30 would collect further infractions there.
       s.Run(7.5 - engine::Time::time());
       s.StopFor(0.1);
     },
     {kOverLimit, kOverLimit}, 2, true},
    {"BlinkerBeforeEntry", &kLeftZone,
     [](LessonScene& s) {
       Blink(s, IndicatorState::Left, true);
       Drive(s, 30, 40);
     },
     {kBlinkerOk}, 0, false},
    {"BlinkerAfterEntry", &kLeftZone,
     [](LessonScene& s) {
       Drive(s, 30, 18);
       // At z 18 the front is already at 20.7, past the zone's centre, so the signal comes too
       // late although it is the correct side.
       Blink(s, IndicatorState::Left, true);
       Drive(s, 30, 40);
     },
     {kBlinkerWrong}, 1, false},
    {"HazardLights", &kLeftZone,
     [](LessonScene& s) {
       Blink(s, IndicatorState::Left, true);
       // Replaces the left signal with both sides, which does not count as signalling left.
       Blink(s, IndicatorState::All, true);
       Drive(s, 30, 40);
     },
     {kBlinkerWrong}, 1, false},
    {"WrongSide", &kLeftZone,
     [](LessonScene& s) {
       Blink(s, IndicatorState::Right, false);
       Drive(s, 30, 40);
     },
     {kBlinkerWrong}, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Zones, RuleZonesTest, ::testing::ValuesIn(kScenarios),
                         tarmac::test::CaseName());

class RuleZoneDetailsTest : public LessonScene {};

TEST_F(RuleZoneDetailsTest, StoppedZoneIsGoneSoLeavingSaysNothingMore) {
  Load(kStopZone);
  DriveTo(30, 29);
  StopFor(0.5);
  // The zone switches itself off once the stop is judged. If it stayed active, driving out could
  // add a second verdict.
  EXPECT_FALSE(Find("Stop")->activeSelf());
  DriveTo(30, 60);
  Run(3.0);
  EXPECT_EQ(shown, std::vector<std::string>{kStopped});
}

TEST_F(RuleZoneDetailsTest, LastSignEnteredRulesAndShowsOnTheHud) {
  Load(kSigns);
  // At z 10 the front is at 12.7, past the first sign but short of the second at 15.
  DriveTo(40, 10);
  EXPECT_EQ(game::StaticHelper::instance->currentSpeedLimit, 50);
  EXPECT_EQ(limitText->text, "50");
  DriveTo(40, 20);
  EXPECT_EQ(game::StaticHelper::instance->currentSpeedLimit, 30);
  EXPECT_EQ(limitText->text, "30");
}

TEST_F(RuleZoneDetailsTest, TrafficLightCycleSwitchesLampsCollidersAndSignals) {
  Load(kLight);
  auto* lights = Find("Light/Lights")->GetComponent<game::SemaphoreManager>();
  ASSERT_TRUE(lights);
  const auto lamp = [&](int k) { return lights->semaphoreLights[static_cast<std::size_t>(k)]->mainTexture()->name(); };
  const auto stopActive = [&](int k) { return Find("Light/Lights/RedCollider" + std::to_string(k))->activeSelf(); };
  const auto walkActive = [&](int k) { return Find("Light/Lights/WalkerCC" + std::to_string(k))->activeSelf(); };
  struct State {
    // The moment counts from the start of the cycle. lamp0 stands for slots 0 and 1, lamp2 for
    // slots 2 and 3, and red01 tells which pair has its red-light colliders on.
    double at;
    const char* lamp0;
    const char* lamp2;
    bool red01;
  };
  // Red pair 0-1 at the start with all lamps yellow at once; 1 s later pair 2-3 is red.
  const State states[] = {{0.5, "Yellow", "Yellow", true}, {1.5, "Green", "Red", false}, {7.5, "Yellow", "Yellow", false},
                          {8.5, "Red", "Green", true},     {14.5, "Yellow", "Yellow", true}, {15.5, "Green", "Red", false}};
  double now = 0.0;
  for (const State& s : states) {
    // Run takes a duration, so each step is the gap to the previous sample: 0.5 s, then 1 s, then
    // 6 s. Sampling half a second after each change keeps clear of the switching frame.
    Run(s.at - now);
    now = s.at;
    EXPECT_EQ(lamp(0), s.lamp0) << s.at;
    EXPECT_EQ(lamp(1), s.lamp0) << s.at;
    EXPECT_EQ(lamp(2), s.lamp2) << s.at;
    EXPECT_EQ(lamp(3), s.lamp2) << s.at;
    for (int k = 0; k < 4; ++k) {
      // With red01 true slots 0 and 1 are red, with false slots 2 and 3. At 7.5 s the lamps are
      // all yellow but red01 is still false: the colliders change sides when the yellow ends, not
      // when it begins. The walker objects are on exactly where the red colliders are off.
      const bool red = (k < 2) == s.red01;
      EXPECT_EQ(stopActive(k), red) << s.at << " slot " << k;
      EXPECT_EQ(walkActive(k), !red) << s.at << " slot " << k;
    }
  }
}

}  // namespace
