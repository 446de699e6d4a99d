/*
 * Buys upgrades in the shipped game through the runner and checks that shown text, charged price
 * and stored values agree. Separate processes share one save folder: a short launch, a prefs run
 * that sets the balances, the play run that buys, a prefs run that reads the result, and a second
 * launch. The order matters, because each run finds only what the one before it stored. Expected
 * prices come from the shipped content, so the test follows a change of prices.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/Helper.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/ShippedPrices.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;
using tarmac::test::ShippedPrices;
using tarmac::test::Has;
using tarmac::test::kPastTheRateDialog;

// The shipped game played through the runner: a save given money, the power tab opened from the
// main menu, a top-speed stage bought at the shown price; the stage, the money and the bar are
// what the tab says, also in the next run. Then a front wheel stage on the wheels tab in gold.
TEST(GarageUpgradesE2E, APowerStageBoughtWithTheSavesMoneyIsStoredAndShown) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto first = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // Both balances are known exactly from here on, so what is left after the purchases can be
  // worked out.
  auto money = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=5000", "--set", "gold=25", "money"});
  ASSERT_EQ(money.exitCode, 0) << money.output;

  // What the tabs show and charge, from the content: a price and its gold (a hundredth).
  auto bill = [](int price) {
    // Builds the price text of a stage as the tabs print it, with both currencies, since either
    // can pay.
    return "$" + ShippedPrices::Shown(price) + " or " + std::to_string(game::Helper::MoneyToGold(price)) + " gold";
  };
  // The last index counts stages from 0, so index 0 is the stage shown as Level 1 and index 1 is
  // Level 2.
  const int stage1 = ShippedPrices::PowerStage(0, 0, 0), stage2 = ShippedPrices::PowerStage(0, 0, 1);
  // The power stage is paid in money and the wheel stage in gold, so each balance falls by one
  // price only.
  const int moneyLeft = 5000 - stage1, goldLeft = 25 - game::Helper::MoneyToGold(ShippedPrices::WheelStage(0));
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                            "tap UPGRADES\n"
                                                            "wait 1.5\n"
                                                            "screen\n"
                                                            "tap \"$" + ShippedPrices::Shown(stage1) + "\"\n"
                                                            "screen\n"
                                                            "tap WHEELS\n"
                                                            "wait 1.5\n"
                                                            "tap Canvas/Panels/WheelUpgrades/Screen/Buy/BuyGold\n"
                                                            "screen\n"
                                                            "tap BACK\n"
                                                            "wait 1.5\n"
                                                            "screen\n");
  // Stops here on a timeout, because a run cut short would fail the checks below for the wrong
  // reason.
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;
  EXPECT_TRUE(Has(r.output, "power TOP SPEED Level 1: " + bill(stage1) + "; top speed 180 of 210 (scale 300)")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"Level 1\" Canvas/Panels/Upgrades/Screen/UpgradeBox/Stage\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "tapped Canvas/Panels/Upgrades/Screen/UpgradeBuy/BuyMoney\n")) << r.output;
  // Level 2 can be listed only once Level 1 is owned, so this line proves the purchase took effect
  // within the run.
  EXPECT_TRUE(Has(r.output, "power TOP SPEED Level 2: " + bill(stage2) + "; top speed 187.5 of 210 (scale 300)")) << r.output;
  EXPECT_TRUE(Has(r.output, "wheels FRONT WHEELS STAGE 2: " + bill(ShippedPrices::WheelStage(1)) + "; FrontWheelsWidth 0.35 (0.35 to 0.49")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"" + ShippedPrices::Shown(moneyLeft) + "\" Canvas/Panels/MainMenu/TopBar/Money\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"" + std::to_string(goldLeft) + "\" Canvas/Panels/MainMenu/TopBar/Gold\n")) << r.output;

  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "gold", "owned_vehicle_0_stage0",
                                    "owned_vehicle_0_custom_stage_FrontWheels", "owned_vehicle_1_stage0"});
  // The closing newline pins the whole number: an expected 450 would not match a stored 4500.
  EXPECT_TRUE(Has(stored.output, "money\tint\t" + std::to_string(moneyLeft) + "\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "gold\tint\t" + std::to_string(goldLeft) + "\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_0_stage0\tint\t1\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_0_custom_stage_FrontWheels\tint\t1\n")) << stored.output;

  // A new process on the same folder knows the purchase only from the save, so Level 2 must be on
  // offer at once.
  auto again = RunnerProcess::Run({"--seed", "1", "--save", save, "play"},
                                  std::string(kPastTheRateDialog) + "tap UPGRADES\nwait 1.5\nscreen\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(Has(again.output, "power TOP SPEED Level 2: " + bill(stage2))) << again.output;
}

}  // namespace
