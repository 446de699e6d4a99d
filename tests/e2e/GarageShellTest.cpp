#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RunnerProcess.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;
using tarmac::test::Has;

// The shipped game from a fresh save, played through the runner as a player would: the splash,
// the garage's main menu, the first run's trucks in the store, and the play button's mode panel.
TEST(GarageShellE2E, AFreshSaveReachesTheMainMenuOwnsTheTrucksAndPlayOpensTheModePanel) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"},
                              "frames 3\n"
                              "screen\n"
                              "tap PLAY\n"
                              "wait 1.5\n"
                              "screen\n"
                              "state\n"
                              "tap BACK\n"
                              "wait 1.5\n"
                              "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "loaded scene Splash (index 0)\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "loaded scene Garage (index 1)\n")) << r.output;
  const auto menu = r.output.find("> screen\n");
  const auto play = r.output.find("> tap PLAY\n");
  const auto mode = r.output.find("> screen\n", play);
  const auto back = r.output.find("> tap BACK\n");
  ASSERT_TRUE(menu != std::string::npos && play != std::string::npos && mode != std::string::npos &&
              back != std::string::npos)
      << r.output;
  const std::string mainMenu = r.output.substr(menu, play - menu);
  EXPECT_TRUE(Has(mainMenu, "button \"PLAY\" Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play\n")) << mainMenu;
  EXPECT_TRUE(Has(mainMenu, "button \"SHOP\" Canvas/Panels/MainMenu/Shop\n")) << mainMenu;
  EXPECT_FALSE(Has(mainMenu, "CHOOSE A MODE")) << mainMenu;
  const std::string modePanel = r.output.substr(mode, back - mode);
  EXPECT_TRUE(Has(r.output, "tapped Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play\n")) << r.output;
  EXPECT_TRUE(Has(modePanel, "text \"CHOOSE A MODE\" Canvas/Panels/ModeSelection/Title\n")) << modePanel;
  EXPECT_TRUE(Has(modePanel, "button \"CITY 1 DRIVING LESSONS\"")) << modePanel;
  EXPECT_FALSE(Has(modePanel, "MainMenu")) << modePanel;
  EXPECT_FALSE(Has(modePanel, "Pick a vehicle first")) << "the first run's trucks are there to drive";
  EXPECT_TRUE(Has(modePanel, "panel: 1 ModeSelection\nmoney: 0, gold: 0\n")) << modePanel;
  const std::string afterBack = r.output.substr(back);
  EXPECT_TRUE(Has(afterBack, "button \"PLAY\" Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play\n")) << afterBack;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;

  auto prefs = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "owned_vehicles_number", "owned_vehicle_type_0",
                                   "owned_vehicle_type_2", "ControllerType"});
  EXPECT_EQ(prefs.exitCode, 0) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "owned_vehicles_number\tint\t3\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "owned_vehicle_type_0\ttext\tTruck\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "owned_vehicle_type_2\ttext\tTruck\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "ControllerType\tint\t1\n")) << prefs.output;
}

// A first launch ended between the splash and the garage's first frame (the run was counted):
// the next launch is the install's first garage visit, which no rate dialog greets.
TEST(GarageShellE2E, ALaunchEndedBeforeTheGarageRanLeavesTheFirstGarageVisitWithoutTheRateDialog) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto cut = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nquit\n");
  ASSERT_EQ(cut.exitCode, 0) << cut.output;
  ASSERT_TRUE(Has(cut.output, "loaded scene Garage")) << cut.output;
  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "number_of_runs", "firstrun"});
  ASSERT_TRUE(Has(stored.output, "number_of_runs\tint\t1\n")) << stored.output;
  ASSERT_FALSE(Has(stored.output, "firstrun\tint")) << "the garage must not have run: " << stored.output;

  auto first = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\nscreen\n");
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_FALSE(Has(first.output, "DialogCanvas/RateDialog")) << first.output;
  EXPECT_TRUE(Has(first.output, "button \"CUSTOMIZE\" Canvas/Panels/MainMenu/Customize\n")) << first.output;

  stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "number_of_runs", "firstrun"});
  EXPECT_TRUE(Has(stored.output, "number_of_runs\tint\t2\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "firstrun\tint\t1\n")) << stored.output;

  auto next = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\nscreen\n");
  EXPECT_TRUE(Has(next.output, "button \"NOT NOW\" DialogCanvas/RateDialog/No\n")) << next.output;
}

// --seed makes a run repeatable: the first run's random player name follows the seed. Without it
// every install draws its own (the name travels with each uploaded race).
TEST(GarageShellE2E, TheSeedDecidesTheFirstRunsPlayerNameAndWithoutOneEachInstallDrawsItsOwn) {
  tarmac::test::TempDir dir;
  const auto firstRunName = [&](const std::string& save, std::vector<std::string> seed) {
    seed.insert(seed.begin(), {"--save", save});
    seed.insert(seed.end(), "play");
    auto r = RunnerProcess::Run(seed, "frames 5\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    auto prefs = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "multiplayer_username"});
    EXPECT_EQ(prefs.output.rfind("multiplayer_username\ttext\tplayer", 0), 0u) << prefs.output;
    return prefs.output;
  };
  EXPECT_EQ(firstRunName(dir.File("a"), {"--seed", "7"}), firstRunName(dir.File("b"), {"--seed", "7"}));
  EXPECT_NE(firstRunName(dir.File("c"), {"--seed", "7"}), firstRunName(dir.File("d"), {"--seed", "8"}));
  // Three fresh installs without a seed: all three alike would be a one-in-ten-billion draw.
  const std::string e = firstRunName(dir.File("e"), {}), f = firstRunName(dir.File("f"), {}),
                    g = firstRunName(dir.File("g"), {});
  EXPECT_FALSE(e == f && f == g) << e;
}

// Leaving the customise screen asks first: the question covers the screen, a tap on what it covers
// is refused, and its Exit goes back to the main menu.
TEST(GarageShellE2E, LeavingCustomisationAsksAndATapOnACoveredButtonIsRefused) {
  tarmac::test::TempDir dir;
  auto r = RunnerProcess::Run({"--seed", "1", "--save", dir.File("save"), "play"},
                              "frames 3\n"
                              "tap CUSTOMIZE\n"
                              "wait 1.5\n"
                              "tap BACK\n"
                              "screen\n"
                              "tap Canvas/Panels/Customize/Back\n"
                              "tap EXIT\n"
                              "wait 1.5\n"
                              "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 1) << "the covered tap is an error: " << r.output;
  const auto asked = r.output.find("> screen\n");
  const auto refused = r.output.find("> tap Canvas/Panels/Customize/Back\n");
  ASSERT_TRUE(asked != std::string::npos && refused != std::string::npos) << r.output;
  const std::string question = r.output.substr(asked, refused - asked);
  EXPECT_TRUE(Has(question, "text \"Leave the paint shop?")) << question;
  EXPECT_TRUE(Has(question, "button \"EXIT\" DialogCanvas/CustomizeDialog/Exit\n")) << question;
  EXPECT_TRUE(Has(question, "button \"BACK\" Canvas/Panels/Customize/Back (covered)\n")) << question;
  EXPECT_TRUE(Has(r.output, "error: line 6: the tap on Canvas/Panels/Customize/Back did not reach it")) << r.output;
  const std::string end = r.output.substr(r.output.rfind("> screen\n"));
  EXPECT_TRUE(Has(end, "button \"PLAY\" Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play\n")) << end;
  EXPECT_FALSE(Has(end, "DialogCanvas")) << end;
}

}  // namespace

// A hold is a press for some frames and a release on the same control: a button held and let
// go acts once; a hold on something not shown is an error and the script goes on.
TEST(GarageShellE2E, HoldPressesForFramesAndReleasesOnTheControl) {
  tarmac::test::TempDir dir;
  auto r = RunnerProcess::Run({"--seed", "1", "--save", dir.File("save"), "play"},
                              "frames 3\n"
                              "hold PLAY 12\n"
                              "wait 1.5\n"
                              "screen\n"
                              "hold NOTHING 5\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_TRUE(Has(r.output, "held Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play for 12 frames\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"CHOOSE A MODE\" Canvas/Panels/ModeSelection/Title\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "nothing shown is called \"NOTHING\"")) << r.output;
}
