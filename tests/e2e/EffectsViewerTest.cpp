#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunnerProcess.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::Has;
using tarmac::test::RunnerProcess;

// A maintainer steps through the effect catalogue in its viewer scene: Space shows the next
// effect at the origin, another key shows the current one again, and the delayed parts of an
// effect leave the timer pool as their times come.
TEST(EffectsViewerE2E, SpaceStepsThroughTheEffectsAndAnotherKeyShowsTheCurrentOneAgain) {
  tarmac::test::TempDir dir;
  auto r = RunnerProcess::Run({"--seed", "1", "--save", dir.File("save"), "play", "--scene", "EffectsViewer"},
                              "screen\n"
                              "key Space\n"
                              "screen\n"
                              "key Space\n"
                              "key Return\n"
                              "screen\n"
                              "wait 10\n"
                              "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "loaded scene EffectsViewer (index 7)")) << r.output;
  EXPECT_TRUE(Has(r.output, "effects viewer: no effect shown yet")) << r.output;
  // Effect 0 stands half a metre up; effect 1 starts on the ground.
  EXPECT_TRUE(Has(r.output, "effects viewer: effect 0 of 114 at (0, 0.5, 0), 9 parts;")) << r.output;
  const std::size_t afterReturn = r.output.find("pressed key Return");
  ASSERT_NE(afterReturn, std::string::npos) << r.output;
  const std::string again = r.output.substr(afterReturn);
  EXPECT_TRUE(Has(again, "effects viewer: effect 1 of 114 (ground) at (0, 0, 0)")) << again;
  EXPECT_TRUE(Has(again.substr(again.find("> wait 10")), "0 delayed parts waiting")) << again;
}

TEST(EffectsViewerE2E, ASceneThatIsNotInTheBuildIsAnError) {
  tarmac::test::TempDir dir;
  auto r = RunnerProcess::Run({"--seed", "1", "--save", dir.File("save"), "play", "--scene", "Nowhere"});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_TRUE(Has(r.output, "error: no scene \"Nowhere\" in the build")) << r.output;
}

}  // namespace
