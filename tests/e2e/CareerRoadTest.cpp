#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunnerProcess.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;
using tarmac::test::Has;

/// Where `text` stands in `output` after `from`; npos when it does not.
std::size_t At(const std::string& output, const std::string& text, std::size_t from = 0) {
  return output.find(text, from);
}

// The main job from a fresh save: the garage's buttons into the first city's career, two lessons
// driven and passed with "next" between them, "exit" to the garage; the store keeps the money
// and the unlocked levels.
TEST(CareerRoadE2E, TheMainRoadPassesTwoLessonsAndTheStoreKeepsTheirMoneyAndUnlocks) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "autoplay"}, "", {}, 240.0);
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;
  // The account's steps, in order.
  std::size_t at = 0;
  for (const char* step : {"garage: main menu, money 0\n", "tap PLAY\n", "screen: CHOOSE A MODE\n",
                           "tap CITY 1 DRIVING LESSONS\n", "screen: DRIVING LESSONS, first page 1 to 5\n", "tap 1\n",
                           "loaded scene Terrain1", "lesson 1 of Terrain1: money 0\n", "lesson 1 passed after",
                           "pass dialog: reward 300, money 300, level 2 unlocked\n", "tap NEXT\n",
                           "lesson 2 of Terrain1: money 300\n", "lesson 2 passed after",
                           "pass dialog: reward 300, money 600, level 3 unlocked\n", "tap EXIT\n",
                           "loaded scene Garage", "garage: back from 2 lessons, money 600\n"}) {
    const std::size_t found = At(r.output, step, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << step << "\n" << r.output;
    at = found;
  }
  EXPECT_TRUE(Has(r.output, "passed after")) << r.output;
  EXPECT_FALSE(Has(r.output, "with 1 mistakes")) << r.output;

  auto prefs = RunnerProcess::Run(
      {"--seed", "1", "--save", save, "prefs", "money", "level_unlocked_1_0", "level_unlocked_2_0", "level_unlocked_3_0"});
  EXPECT_TRUE(Has(prefs.output, "money\tint\t600\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "level_unlocked_1_0\tint\t1\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "level_unlocked_2_0\tint\t1\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "level_unlocked_3_0\t(none)\n")) << prefs.output;
}

// --career names the city and --levels how many lessons: the second city, one lesson.
TEST(CareerRoadE2E, CareerAndLevelsChooseTheCityAndTheNumberOfLessons) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "autoplay", "--career", "Terrain2", "--levels", "1"}, "", {}, 240.0);
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "tap CITY 2 DRIVING LESSONS\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "pass dialog: reward 300, money 300, level 2 unlocked\n")) << r.output;
  EXPECT_FALSE(Has(r.output, "tap NEXT")) << r.output;
  EXPECT_TRUE(Has(r.output, "garage: back from 1 lessons, money 300\n")) << r.output;
  auto prefs = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "level_unlocked_1_1", "level_unlocked_1_0"});
  EXPECT_TRUE(Has(prefs.output, "level_unlocked_1_1\tint\t1\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "level_unlocked_1_0\t(none)\n")) << prefs.output;
}

// From the second run on the garage greets with the rate dialog over its buttons: the main road
// declines it and closes the follow-up as a player would, and plays on.
TEST(CareerRoadE2E, ASecondRunDeclinesTheRateDialogAndPlaysOn) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\n").exitCode, 0);
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "autoplay", "--levels", "1"}, "", {}, 240.0);
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;
  std::size_t at = 0;
  for (const char* step : {"screen: Enjoying the drive? Give us five stars!\n", "tap NOT NOW\n", "tap CLOSE\n",
                           "tap PLAY\n", "lesson 1 passed after", "garage: back from 1 lessons, money 300\n"}) {
    const std::size_t found = At(r.output, step, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << step << "\n" << r.output;
    at = found;
  }
}

TEST(CareerRoadE2E, BadCareerOptionsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string says;
  };
  tarmac::test::TempDir dir;
  // The first city's lessons, as its content counts them: one more is refused.
  const std::string lessons = std::to_string(tarmac::test::ShippedContent::Lessons("Terrain1"));
  const std::string more = std::to_string(tarmac::test::ShippedContent::Lessons("Terrain1") + 1);
  for (const Case& c : std::vector<Case>{
           {{"autoplay", "--levels", "0"}, 2, "--levels needs a whole number from 1"},
           {{"autoplay", "--levels", more}, 2, "--levels needs a whole number from 1 to " + lessons},
           {{"autoplay", "--career", "Terrain2", "--levels", more}, 2, "--levels needs a whole number from 1 to "},
           {{"play", "--career", "Terrain1"}, 2, "--career belongs to autoplay"},
           {{"autoplay", "--career", "Terrain1", "--lesson", "Terrain1:0"}, 2, "cannot be used together"},
           {{"autoplay", "--career", "Garage"}, 1, "no career terrain \"Garage\""},
       }) {
    std::vector<std::string> args{"--seed", "1", "--save", dir.File("save")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = RunnerProcess::Run(args);
    EXPECT_EQ(r.exitCode, c.code) << r.output;
    EXPECT_TRUE(Has(r.output, c.says)) << c.says << "\n" << r.output;
  }
}

}  // namespace
