#include <gtest/gtest.h>

#include <string>

#include "game/driving/LevelUIController.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::Has;
using tarmac::test::kPastTheIntro;
using tarmac::test::PlayLesson;

// The wait point's countdown is told on the HUD: standing in the wait point of level 10 the
// screen lists 3, then 2, then 1, and then the route goes on.
TEST(LessonScreen, TheWaitPointsCountdownIsOnTheScreen) {
  tarmac::test::TempDir dir;
  auto r = PlayLesson(dir, "Terrain1:10", kPastTheIntro +
                                              "tap \"GET IN\"\n"
                                              "drive 1 0 2\n"
                                              "drive 0.01 0 4.5\n"
                                              "brake 0.5\n"
                                              "screen\n"
                                              "wait 1\n"
                                              "screen\n"
                                              "wait 1\n"
                                              "screen\n"
                                              "wait 1.2\n"
                                              "screen\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::size_t three = r.output.find("text \"3\" Canvas/WaitCountdown");
  const std::size_t two = r.output.find("text \"2\" Canvas/WaitCountdown");
  const std::size_t one = r.output.find("text \"1\" Canvas/WaitCountdown");
  ASSERT_NE(three, std::string::npos) << r.output;
  ASSERT_NE(two, std::string::npos) << r.output;
  ASSERT_NE(one, std::string::npos) << r.output;
  EXPECT_LT(three, two);
  EXPECT_LT(two, one);
  EXPECT_FALSE(Has(r.output.substr(r.output.find('\n', one)), "Canvas/WaitCountdown")) << "the countdown goes when it is done";
}

// The level select tells which lessons a tap opens: on a fresh save the first one is open and
// every later one is marked locked.
TEST(LessonScreen, TheLevelSelectMarksTheLockedLevels) {
  tarmac::test::TempDir dir;
  auto r = tarmac::test::RunnerProcess::Run({"--seed", "1", "--save", dir.File("save"), "play"},
                                            "wait 3\n"
                                            "tap PLAY\n"
                                            "wait 2\n"
                                            "tap \"CITY 1 DRIVING LESSONS\"\n"
                                            "wait 2\n"
                                            "screen\n",
                                            {}, 120.0);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "button \"1\" Canvas/Panels/LevelSelect/Page0/Level1\n")) << r.output;
  for (int shown = 2; shown <= 5; ++shown)
    EXPECT_TRUE(Has(r.output, "button \"" + std::to_string(shown) + "\" Canvas/Panels/LevelSelect/Page0/Level" +
                                  std::to_string(shown) + " (locked)\n"))
        << shown << "\n" << r.output;
  // A button for each lesson of the city and no more, the last one on the last page.
  const int lessons = tarmac::test::ShippedContent::Lessons("Terrain1");
  constexpr int perPage = game::LevelUIController::levelsPerPage;
  const std::string last = "Canvas/Panels/LevelSelect/Page" + std::to_string((lessons - 1) / perPage) + "/Level" +
                           std::to_string((lessons - 1) % perPage + 1);
  EXPECT_TRUE(Has(r.output, "button \"" + std::to_string(lessons) + "\" " + last + " (locked)\n")) << r.output;
  const std::string screen = r.output.substr(r.output.rfind("> screen"));
  int levelButtons = 0;
  for (std::size_t at = screen.find("\" Canvas/Panels/LevelSelect/Page"); at != std::string::npos;
       at = screen.find("\" Canvas/Panels/LevelSelect/Page", at + 1))
    ++levelButtons;
  EXPECT_EQ(levelButtons, lessons) << screen;
}

// Lesson Terrain1:5 driven through both its crossings while their lights are red counts one
// red-light mistake per crossing: at a steady 14 km/h the car reaches each stop line in a red phase.
TEST(LessonScreen, RunningTheRedLightsCountsOneMistakePerCrossing) {
  tarmac::test::TempDir dir;
  auto r = PlayLesson(dir, "Terrain1:5", kPastTheIntro +
                                             "tap \"GET IN\"\n"
                                             "drive 1 0 1.17\n"
                                             "drive 0.001 0 9\n"
                                             "state\n"
                                             "screen\n"
                                             "drive 0.001 0 14\n"
                                             "state\n"
                                             "screen\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::size_t first = r.output.find("mistakes: 1 of 4\n");
  ASSERT_NE(first, std::string::npos) << r.output;
  EXPECT_TRUE(Has(r.output.substr(first), "mistakes: 2 of 4\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"+1 INFRACTION FOR NOT RESPECTING THE TRAFFIC LIGHTS\"")) << r.output;
  EXPECT_FALSE(Has(r.output, "SPEED LIMIT\"")) << r.output;
}

}  // namespace
