#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunnerProcess.h"
#include "tests/support/ShippedPrices.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;
using tarmac::test::Has;

TEST(SoloMapE2E, TheMainMenusSoloButtonOpensTheSoloMapsAndACardDrivesTheMapWithoutABet) {
  tarmac::test::TempDir dir;
  const std::string script =
      "wait 3\n"
      "tap \"RACE MAPS SOLO\"\n"
      "wait 2\n"
      "screen\n"
      "tap \"MAP 1\"\n"
      "wait 2\n"
      "state\n"
      "screen\n";
  auto r = RunnerProcess::Run({"--seed", "1", "--save", dir.File("save"), "play"}, script, {}, 120.0);
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // A card's texts are listed with its label, so its lock and price are read before a tap.
  EXPECT_TRUE(Has(r.output, "button \"MAP 1\" [BEST SCORE, 0, TAP TO DRIVE] Canvas/Panels/SoloMapSelection/Map0")) << r.output;
  EXPECT_TRUE(Has(r.output, "button \"MAP 2\" [" + tarmac::test::ShippedPrices::Shown(tarmac::test::ShippedPrices::MapCard(1)) +
                                ", LOCKED - TAP TO UNLOCK] Canvas/Panels/SoloMapSelection/Map1"))
      << r.output;
  EXPECT_FALSE(Has(r.output, "no environment is listed")) << r.output;
  EXPECT_TRUE(Has(r.output, "scene: Map0")) << r.output;
  // A solo drive takes no bet and shows no result screen.
  EXPECT_FALSE(Has(r.output, "Deduct multiplayer money bet")) << r.output;
  EXPECT_FALSE(Has(r.output, "GARAGE")) << r.output;
  EXPECT_FALSE(Has(r.output, "error:")) << r.output;
}

// A solo drive is left as every driving scene is: the pause button, then the dialog's exit.
TEST(SoloMapE2E, TheSoloMapsPauseDialogCoversTheDriveAndItsExitLeadsBackToTheGarage) {
  tarmac::test::TempDir dir;
  const std::string script =
      "wait 3\n"
      "tap \"RACE MAPS SOLO\"\n"
      "wait 2\n"
      "tap \"MAP 1\"\n"
      "wait 1\n"
      "screen\n"
      "tap II\n"
      "screen\n"
      "tap II\n"
      "tap EXIT\n"
      "screen\n"
      "wait 3\n"
      "state\n";
  auto r = RunnerProcess::Run({"--seed", "1", "--save", dir.File("save"), "play"}, script, {}, 120.0);
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_TRUE(Has(r.output, "loaded scene Map0")) << r.output;
  EXPECT_TRUE(Has(r.output, "button \"II\" Canvas/PauseButton\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"PAUSED\" Dialogs/PauseDialog/Text")) << r.output;
  EXPECT_TRUE(Has(r.output, "button \"RESUME\" Dialogs/PauseDialog/Resume\n")) << r.output;
  // Under the dialog the pause button takes no tap.
  EXPECT_TRUE(Has(r.output, "button \"II\" Canvas/PauseButton (covered)")) << r.output;
  EXPECT_TRUE(Has(r.output, "the tap on Canvas/PauseButton did not reach it: it is covered by Dialogs/PauseDialog/Shade"))
      << r.output;
  EXPECT_TRUE(Has(r.output, "tapped Dialogs/PauseDialog/Exit")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"LOADING...\" Loading/Text")) << r.output;
  EXPECT_TRUE(Has(r.output, "scene: Garage")) << r.output;
}

}  // namespace
