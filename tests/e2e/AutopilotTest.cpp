#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunnerProcess.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;
using tarmac::test::Has;
using tarmac::test::PlayLesson;
using tarmac::test::kPastTheIntro;

/// Runs the real binary on the game's own content with a fresh save folder.
RunnerProcess::Result Tarmac(const tarmac::test::TempDir& dir, std::vector<std::string> args) {
  std::vector<std::string> all{"--seed", "1", "--save", dir.File("save")};
  all.insert(all.end(), args.begin(), args.end());
  auto result = RunnerProcess::Run(all, "", {}, 120.0);
  EXPECT_FALSE(result.timedOut) << result.output;
  return result;
}

/// Options the runner refuses: with this exit code and a line that says this.
struct Refusal {
  std::vector<std::string> args;
  int exitCode;
  std::string says;
};

void ExpectRefused(const std::vector<Refusal>& cases) {
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    tarmac::test::TempDir dir;
    auto r = Tarmac(dir, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_TRUE(Has(r.output, c.says)) << r.output;
  }
}

/// Every career lesson of both cities, as "Terrain1:0", in the order the cities and their levels come.
std::vector<std::string> EveryLessonOfBothCities() {
  std::vector<std::string> lessons;
  for (const char* terrain : {"Terrain1", "Terrain2"})
    for (int level = 0; level < tarmac::test::ShippedContent::Lessons(terrain); ++level)
      lessons.push_back(std::string(terrain) + ":" + std::to_string(level));
  return lessons;
}

std::string Lesson(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  name[name.find(':')] = '_';
  return name;
}

class EveryLesson : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLesson, TheAutopilotPassesWithNoMistake) {
  tarmac::test::TempDir dir;
  const std::string& lesson = GetParam();
  auto r = Tarmac(dir, {"autoplay", "--lesson", lesson});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "lesson " + lesson + " passed")) << r.output;
  EXPECT_TRUE(Has(r.output, "with 0 mistakes")) << r.output;
  EXPECT_FALSE(Has(r.output, "INFRACTION")) << r.output;
  EXPECT_FALSE(Has(r.output, "error:")) << r.output;
  // The speed poll's trace is for developers: the account reads as the player's story.
  EXPECT_FALSE(Has(r.output, "Current speed: ")) << r.output;
}

INSTANTIATE_TEST_SUITE_P(BothTerrains, EveryLesson, ::testing::ValuesIn(EveryLessonOfBothCities()), Lesson);

TEST(RunnerOutput, TheGamesDeveloperTracesPrintOnlyWithVerbose) {
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "--verbose" : "quiet");
    tarmac::test::TempDir dir;
    std::vector<std::string> args{"play", "--lesson", "Terrain1:0"};
    if (verbose) args.insert(args.begin(), "--verbose");
    std::ofstream(dir.File("script.txt")) << "tap \"GET IN\"\nwait 2\n";
    args.insert(args.end(), {"--script", dir.File("script.txt")});
    auto r = Tarmac(dir, args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Has(r.output, "debug: Current speed: 0; SPEED LIMIT: 30"), verbose) << r.output;
    EXPECT_FALSE(Has(r.output, "\nCurrent speed: ")) << r.output;
  }
}

class EveryVehicle : public ::testing::TestWithParam<int> {};

// Every vehicle the player can drive, from the quad to the semi truck, waits out the wait point
// and parks in the box of lesson 10 (a save whose first slot holds that vehicle's template).
TEST_P(EveryVehicle, TheAutopilotWaitsAndParksIt) {
  tarmac::test::TempDir dir;
  Tarmac(dir, {"autoplay", "--seconds", "3"});
  const std::string vehicle = "Car" + std::to_string(GetParam());
  ASSERT_EQ(Tarmac(dir, {"prefs", "--set", "owned_vehicle_name_0=" + vehicle}).exitCode, 0);
  auto r = Tarmac(dir, {"autoplay", "--lesson", "Terrain1:10", "--seconds", "120"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "waited at the wait point")) << r.output;
  EXPECT_TRUE(Has(r.output, "lesson Terrain1:10 passed")) << r.output;
  EXPECT_TRUE(Has(r.output, "with 0 mistakes")) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Templates, EveryVehicle, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return "Car" + std::to_string(info.param); });

TEST(RecklessAutopilot, FailsAtTheFourthMistake) {
  const std::string lastOfTheFirstCity = "Terrain1:" + std::to_string(tarmac::test::ShippedContent::Lessons("Terrain1") - 1);
  for (const std::string& lesson : {std::string("Terrain1:0"), lastOfTheFirstCity, std::string("Terrain2:4"),
                                    std::string("Terrain2:11")}) {
    SCOPED_TRACE(lesson);
    tarmac::test::TempDir dir;
    auto r = Tarmac(dir, {"autoplay", "--lesson", lesson, "--reckless"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Has(r.output, "lesson " + lesson + " failed")) << r.output;
    EXPECT_TRUE(Has(r.output, "with 4 mistakes")) << r.output;
    EXPECT_TRUE(Has(r.output, "+1 INFRACTION")) << r.output;
    EXPECT_FALSE(Has(r.output, "passed")) << r.output;
  }
}

TEST(LessonOptions, BadLessonsAreRefused) {
  // One past the city's last lesson, as its content counts them.
  const int lessons = tarmac::test::ShippedContent::Lessons("Terrain1");
  const std::vector<Refusal> cases = {
      {{"autoplay", "--lesson", "Terrain1:" + std::to_string(lessons)},
       2,
       "--lesson needs TERRAIN:LEVEL with a level from 0 to " + std::to_string(lessons - 1)},
      {{"play", "--lesson", "Terrain1:" + std::to_string(lessons)}, 2, "--lesson needs TERRAIN:LEVEL"},
      {{"autoplay", "--lesson", "Terrain1:-1"}, 2, "--lesson needs TERRAIN:LEVEL"},
      {{"autoplay", "--lesson", "Terrain1"}, 2, "--lesson needs TERRAIN:LEVEL"},
      {{"autoplay", "--reckless"}, 2, "--reckless needs --lesson"},
      {{"play", "--lesson", "Terrain1:0", "--reckless"}, 2, "--reckless belongs to autoplay"},
      {{"prefs", "--lesson", "Terrain1:0"}, 2, "--lesson belongs to autoplay and play"},
      {{"autoplay", "--lesson", "Garage:0"}, 1, "no career terrain \"Garage\""},
  };
  ExpectRefused(cases);
}

TEST(DriveCommands, DriveBrakeAndBlinkerWorkTheVehiclesInputs) {
  tarmac::test::TempDir dir;
  auto r = PlayLesson(dir, "Terrain1:0", kPastTheIntro + "tap \"GET IN\"\n"
                                  "blinker left\n"
                                  "drive 1 0 2\n"
                                  "brake 0.5\n"
                                  "blinker off\n"
                                  "drive 2 0 1\n"
                                  "blinker up\n"
                                  "state\n");
  EXPECT_TRUE(Has(r.output, "loaded scene Terrain1")) << r.output;
  EXPECT_TRUE(Has(r.output, "blinker left (tapped Canvas/DrivingControls/LeftBlinker)")) << r.output;
  EXPECT_TRUE(Has(r.output, "blinker off (tapped Canvas/DrivingControls/LeftBlinker)")) << r.output;
  // Two seconds of full throttle at 12 km/h per second, then half a second of full brake.
  EXPECT_TRUE(Has(r.output, "speed: 24.0 km/h")) << r.output;
  EXPECT_TRUE(Has(r.output, "speed: 1.5 km/h")) << r.output;
  EXPECT_TRUE(Has(r.output, "line 7: drive needs THROTTLE")) << r.output;
  EXPECT_TRUE(Has(r.output, "line 8: blinker needs left, right or off")) << r.output;
  EXPECT_TRUE(Has(r.output, "scene: Terrain1 (index 2)\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "mistakes: 0 of 4\n")) << r.output;
  EXPECT_EQ(r.exitCode, 1);

  // Outside a terrain there is nothing to drive.
  std::ofstream(dir.File("garage.txt")) << "drive 1 0 1\n";
  r = Tarmac(dir, {"play", "--script", dir.File("garage.txt")});
  EXPECT_TRUE(Has(r.output, "no player's vehicle in this scene")) << r.output;
}

// The pedal goes up when the command's seconds are over: the car rolls out instead of
// accelerating through every later wait.
TEST(DriveCommands, DriveLetsThePedalGoAfterItsSeconds) {
  tarmac::test::TempDir dir;
  auto r = PlayLesson(dir, "Terrain1:0", kPastTheIntro + "tap \"GET IN\"\n"
                                  "drive 0.5 0 1\n"
                                  "wait 4\n"
                                  "state\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "speed: 6.0 km/h")) << r.output;
  EXPECT_TRUE(Has(r.output, "heading 0 degrees, speed 0.0 km/h, in the car")) << r.output;
}

// The runner's blinker taps the side's button as a player does: LEFT then RIGHT leaves the left
// side as the lesson saw it last pressed, so the left zone of level 8 counts it correct.
TEST(DriveCommands, BlinkerTapsTheSidesHudButton) {
  tarmac::test::TempDir dir;
  auto r = PlayLesson(dir, "Terrain1:8", kPastTheIntro + "tap \"GET IN\"\n"
                                  "blinker left\n"
                                  "blinker right\n"
                                  "drive 1 0 2\n"
                                  "drive 0 0 3\n"
                                  "drive 0.6 0 2\n"
                                  "drive 0 0 2\n"
                                  "state\n"
                                  "screen\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "blinker right (tapped Canvas/DrivingControls/RightBlinker)")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"CORRECT BLINKER USAGE\"")) << r.output;
  EXPECT_TRUE(Has(r.output, "mistakes: 0 of 4\n")) << r.output;
}

// Nobody drives from outside the car: on foot the pedals and blinkers are refused, and getting
// out of a rolling car stops it where it is, short of the parking box, until the player is back in.
TEST(DriveCommands, OnFootTheCarStandsStillAndNothingDrivesIt) {
  tarmac::test::TempDir dir;
  auto r = PlayLesson(dir, "Terrain1:0", kPastTheIntro + "drive 1 0 1\n"
                                  "brake 1\n"
                                  "blinker left\n"
                                  "tap \"GET IN\"\n"
                                  "drive 1 0 2.25\n"
                                  "tap \"GET OUT\"\n"
                                  "wait 6\n"
                                  "state\n"
                                  "screen\n"
                                  "tap \"GET IN\"\n"
                                  "state\n");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  for (const char* line : {"line 2: get in first", "line 3: get in first", "line 4: get in first"})
    EXPECT_TRUE(Has(r.output, line)) << line << "\n" << r.output;
  EXPECT_TRUE(Has(r.output, "speed: 27.1 km/h")) << r.output;
  EXPECT_TRUE(Has(r.output, "heading 0 degrees, speed 0.0 km/h, on foot")) << r.output;
  EXPECT_TRUE(Has(r.output, "heading 0 degrees, speed 0.0 km/h, in the car")) << r.output;
  EXPECT_FALSE(Has(r.output, "LESSON PASSED")) << r.output;
  EXPECT_TRUE(Has(r.output, "money: 0, gold: 0")) << r.output;
}

class EveryChallenge : public ::testing::TestWithParam<const char*> {};

// From the garage's buttons into the city's free drive, into the start zone, through the
// countdown and every checkpoint, paid. The car is the fastest a player can have, the muscle car
// (Car7), and the run at the autopilot's challenge speed makes the first tier.
TEST_P(EveryChallenge, TheAutopilotRunsItInTheFastestVehicleThroughItsCheckpointsAndMakesTheFirstTier) {
  tarmac::test::TempDir dir;
  // A first run writes the owned vehicles; then slot 0, the one shown, holds the muscle car.
  ASSERT_EQ(Tarmac(dir, {"play"}).exitCode, 0);
  ASSERT_EQ(Tarmac(dir, {"prefs", "--set", "owned_vehicle_name_0=Car7", "--set", "owned_vehicle_type_0=Muscle"}).exitCode, 0);
  auto r = Tarmac(dir, {"autoplay", "--challenge", GetParam()});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "tap CITY")) << r.output;
  EXPECT_TRUE(Has(r.output, "challenge info: tier 1 under 00:")) << r.output;
  for (const char* line : {"countdown 3", "countdown 2", "countdown 1", "go!", "checkpoint 1/", "challenge completed: time 00:"})
    EXPECT_TRUE(Has(r.output, line)) << line << "\n" << r.output;
  EXPECT_FALSE(Has(r.output, "error:")) << r.output;
  // The reward was the first tier's, and paid: the money after the run is the money before it
  // and the reward.
  const auto number = [&r](const std::string& after) {
    const std::size_t at = r.output.find(after);
    return at == std::string::npos ? -1 : std::stoi(r.output.substr(at + after.size()));
  };
  const int before = number("garage: main menu, money ");
  const int won = number(", reward ");
  EXPECT_EQ(won, number(" x4 = ")) << r.output;
  EXPECT_EQ(number(" XP; money "), before + won) << r.output;
}

INSTANTIATE_TEST_SUITE_P(BothCities, EveryChallenge,
                         ::testing::Values("Terrain1:0", "Terrain1:1", "Terrain1:2", "Terrain2:0", "Terrain2:1",
                                           "Terrain2:2"),
                         [](const auto& info) {
                           std::string name = info.param;
                           name[name.find(':')] = '_';
                           return name;
                         });

TEST(ChallengeOptions, BadChallengesAreRefused) {
  const std::vector<Refusal> cases = {
      {{"autoplay", "--challenge", "Terrain1"}, 2, "--challenge needs TERRAIN:N"},
      {{"autoplay", "--challenge", "Terrain1:x"}, 2, "--challenge needs TERRAIN:N"},
      {{"play", "--challenge", "Terrain1:0"}, 2, "--challenge belongs to autoplay"},
      {{"autoplay", "--challenge", "Terrain1:0", "--race", "0"}, 2, "cannot be used with"},
      {{"autoplay", "--challenge", "Garage:0"}, 1, "no city \"Garage\""},
      {{"autoplay", "--challenge", "Terrain1:7"}, 1, "Terrain1 has no challenge 7"},
  };
  ExpectRefused(cases);
}

}  // namespace
