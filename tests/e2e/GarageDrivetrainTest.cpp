/*
 * Plays the garage's drivetrain, suspension and settings screens through the runner and checks
 * that what was chosen there outlives the process. Both tests follow the same path: a scripted run
 * makes the change, `prefs` reads the keys it left, and a new launch on the same save shows the
 * game working from them. The axle test also needs a first launch and a gift of money before its
 * purchase, and its tuning run depends on the axle bought by the run before. Listings are told
 * apart by the position of the runner's echoes and confirmations in the output.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunnerProcess.h"
#include "tests/support/ShippedPrices.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;
using tarmac::test::ShippedPrices;
using tarmac::test::Has;
using tarmac::test::kPastTheRateDialog;

// Ends with a slash so that a control's name can be added directly. Being a pointer and not a
// literal, it has to be joined with +, in an expression that already starts with a std::string.
constexpr const char* kAxles = "Canvas/Panels/Axles/Screen/";

// A save with money: from the main menu's upgrades into the drivetrain screen, the next front
// axle type bought and installed; the store keeps it and the next visit opens on it.
TEST(GarageDrivetrainE2E, AnAxleBoughtOnTheDrivetrainScreenIsStoredAndShownNextTime) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  // Gets the first garage visit out of the way. From the next launch on the rate dialog appears,
  // which is why the later scripts of this test open with kPastTheRateDialog.
  auto first = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  auto money = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=20000"});
  ASSERT_EQ(money.exitCode, 0) << money.output;

  // Next moves from type 0, SOLID, to type 1, INDEPENDENT, and InstallMoney buys the type in view.
  // That button is tapped by path because its label changes with the type shown: $0 before, OWNED
  // once the new axle is bought.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                            "tap UPGRADES\n"
                                                            "wait 1.5\n"
                                                            "tap Canvas/Panels/Upgrades/AxlesTab\n"
                                                            "wait 1.5\n"
                                                            "screen\n"
                                                            "tap " +
                                                            kAxles +
                                                            "Next\n"
                                                            "tap " +
                                                            kAxles +
                                                            "InstallMoney\n"
                                                            "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;
  const auto opened = r.output.find("> screen\n");
  const auto bought = r.output.find("> screen\n", opened + 1);
  ASSERT_TRUE(opened != std::string::npos && bought != std::string::npos) << r.output;
  const std::string before = r.output.substr(opened, bought - opened);
  EXPECT_TRUE(Has(before, "text \"CHANGE AXLE\" Canvas/Panels/Axles/Screen/MenuTitle\n")) << before;
  EXPECT_TRUE(Has(before, "text \"SOLID\" Canvas/Panels/Axles/Screen/AxleTitle\n")) << before;
  EXPECT_TRUE(Has(before, "button \"$0\" Canvas/Panels/Axles/Screen/InstallMoney\n")) << before;
  // The state before the purchase, with both ends on type 0. It is the front that is being
  // browsed, so after the purchase the front alone may change and the rear must still read 0
  // SOLID.
  EXPECT_TRUE(Has(before, "axles slot 0: front 0 SOLID, rear 0 SOLID; browsing the front\n")) << before;
  const std::string after = r.output.substr(bought);
  EXPECT_TRUE(Has(after, "text \"INDEPENDENT\" Canvas/Panels/Axles/Screen/AxleTitle\n")) << after;
  EXPECT_TRUE(Has(after, "button \"OWNED\" Canvas/Panels/Axles/Screen/InstallMoney\n")) << after;
  EXPECT_TRUE(Has(after, "axles slot 0: front 1 INDEPENDENT, rear 0 SOLID; browsing the front\n")) << after;

  // The purchase leaves three kinds of key: the type fitted to slot 0, a mark that type 1 is
  // owned, and a tuning value belonging to that type. In the names, the 1 is the axle type and the
  // 0 is the slot.
  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "owned_vehicle_FrontAxle_0",
                                    "owned_vehicle_0_customization_FrontAxle_1", "owned_vehicle_FrontAxle1_Travel_0"});
  EXPECT_TRUE(Has(stored.output, "money\tint\t" + std::to_string(20000 - ShippedPrices::Axle(1)) + "\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_FrontAxle_0\tint\t1\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_0_customization_FrontAxle_1\tint\t1\n")) << stored.output;
  // A float cannot hold 0.2 exactly; its nearest value, written with nine significant digits, is
  // 0.200000003.
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_FrontAxle1_Travel_0\tfloat\t0.200000003\n")) << stored.output;

  // The tuning tab works on the installed type now.
  auto tune = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                               "tap UPGRADES\n"
                                                               "wait 1.5\n"
                                                               "tap Canvas/Panels/Upgrades/SuspensionTab\n"
                                                               "wait 1.5\n"
                                                               "tap \"SPRING FORCE\"\n"
                                                               "tap Canvas/Panels/Suspension/Screen/Plus\n"
                                                               "screen\n");
  EXPECT_EQ(tune.exitCode, 0) << tune.output;
  // The 1 in FrontAxle1 shows that the tuning follows the axle fitted in the earlier run. The
  // value is the one after a single tap on Plus and lies within the printed limits, 24000 to
  // 28000.
  EXPECT_TRUE(Has(tune.output, "tuning slot 0: FrontAxle1_SpringForce 25100 (from 24000 to 28000), stage 0\n"))
      << tune.output;
  EXPECT_TRUE(Has(tune.output, "text \"FRONT SUSPENSION\" Canvas/Panels/Suspension/Screen/BoxTitle\n")) << tune.output;
  // The stage is still 0, so the button must carry the price listed for stage 0. The script does
  // not tap it.
  const std::string firstStage = "$" + ShippedPrices::Shown(ShippedPrices::TuningStage(0));
  EXPECT_TRUE(Has(tune.output, "button \"" + firstStage + "\" Canvas/Panels/Suspension/Screen/BuyMoney\n")) << tune.output;
}

// The settings screen: sound switched off is stored and silences the game at once, and the next
// run starts silent with the dropdown on OFF; a steering pick is stored too.
TEST(GarageDrivetrainE2E, SoundSwitchedOffOnTheSettingsScreenIsStoredAndMutesTheGame) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  // On a new save there is no rate dialog to pass. `state` is asked for before and after the two
  // `set` lines, so the volume can be compared within one run, without a restart.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"},
                              "frames 3\n"
                              "frames 3\n"
                              "tap SETTINGS\n"
                              "wait 1.5\n"
                              "state\n"
                              "set Canvas/Panels/Settings/Screen/Sound 0\n"
                              "set Canvas/Panels/Settings/Screen/Steering 2\n"
                              "state\n"
                              "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;
  // Looks for the runner's confirmation, which has "to 0", and not the echo of the script line,
  // which has just "0". It divides the output into the time before the sound went off and the time
  // after.
  const auto off = r.output.find("set Canvas/Panels/Settings/Screen/Sound to 0\n");
  ASSERT_NE(off, std::string::npos) << r.output;
  // Volume 1 must appear before the switch and 0 after it. Searching the whole output for both
  // would also accept them in the wrong order.
  EXPECT_TRUE(Has(r.output.substr(0, off), "master volume: 1\n")) << r.output;
  EXPECT_TRUE(Has(r.output.substr(off), "master volume: 0\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "dropdown \"OFF\" Canvas/Panels/Settings/Screen/Sound\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "dropdown \"STEERING WHEEL\" Canvas/Panels/Settings/Screen/Steering\n")) << r.output;

  // The dropdowns are stored by option number: 0 is OFF for the sound, 2 is STEERING WHEEL for the
  // steering.
  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "sound_on", "steering_option"});
  EXPECT_TRUE(Has(stored.output, "sound_on\tint\t0\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "steering_option\tint\t2\n")) << stored.output;

  // `state` comes before the tap on SETTINGS, so the silence must come from the stored value at
  // the start and not from opening the screen.
  auto again = RunnerProcess::Run({"--seed", "1", "--save", save, "play"},
                                  std::string(kPastTheRateDialog) + "state\ntap SETTINGS\nwait 1.5\nscreen\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(Has(again.output, "master volume: 0\n")) << again.output;
  EXPECT_TRUE(Has(again.output, "dropdown \"OFF\" Canvas/Panels/Settings/Screen/Sound\n")) << again.output;
}

}  // namespace
