#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunnerProcess.h"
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

}  // namespace
