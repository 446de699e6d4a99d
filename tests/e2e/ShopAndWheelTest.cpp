/*
 * These end-to-end tests drive the game as a player would, by feeding scripted taps to a runner
 * process and reading its printed output. A test starts from a save that has already been played
 * once, edits it through the prefs command where it needs other money or ownership, and plays a
 * script whose screen commands take snapshots. A last prefs run then reads back what was stored.
 * The runs share nothing but the save path, so each stored value checked has survived the end of
 * the process that wrote it. Expected prices come from the shipped data and not from literals.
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

/// A save that has had its first run: three trucks, only the first unlocked.
std::string FirstRun(tarmac::test::TempDir& dir) {
  const std::string save = dir.File("save");
  // The two short frame batches are enough for the game to write its first-run state, which later
  // runs on the same path then find. The check is an EXPECT because a gtest ASSERT returns without
  // a value and cannot compile in a function that returns a string. A failed first run is
  // therefore reported, yet the caller carries on.
  auto first = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\n");
  EXPECT_EQ(first.exitCode, 0) << first.output;
  return save;
}

/// The output after the n-th "> screen" line (n from 1).
std::string AfterScreen(const std::string& output, int n) {
  // Each pass moves to the next echoed screen command by searching from one character past the
  // last hit. When there are fewer than n, the result is empty. An EXPECT_FALSE on an empty
  // snapshot passes without proving anything, so pair it with an EXPECT_TRUE on the same text.
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = output.find("> screen\n", at == 0 ? 0 : at + 1);
    if (at == std::string::npos) return "";
  }
  // The snapshot ends where the next command is echoed, or at the end of the output for the last
  // one. It keeps its own "> screen" line, which is why this search starts at at + 1 and not at
  // at.
  const std::size_t next = output.find("> ", at + 1);
  return output.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

TEST(ShopAndWheelE2E, ALockedTruckIsUnlockedOnTheBarWithTheSavesMoney) {
  tarmac::test::TempDir dir;
  const std::string save = FirstRun(dir);
  const int price = ShippedPrices::UnlockSlot(1);
  // The 5000 on top of the price is what must be left after the purchase, so the final money check
  // shows that exactly the price was taken, once.
  auto money = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=" + std::to_string(price + 5000)});
  ASSERT_EQ(money.exitCode, 0) << money.output;

  // The tap on > moves the row from slot 0 to slot 1, and the wait lets the move finish before the
  // first snapshot. The second snapshot follows BUY with no wait, so the bar has to change at
  // once.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                            "tap >\n"
                                                            "wait 1.5\n"
                                                            "screen\n"
                                                            "tap BUY\n"
                                                            "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::string locked = AfterScreen(r.output, 1);
  const std::string shown = ShippedPrices::Shown(price);
  EXPECT_TRUE(Has(locked, "text \"" + shown + "\" Canvas/Panels/MainMenu/UnlockBar/LockedBar/Price\n")) << locked;
  EXPECT_TRUE(Has(locked, "button \"BUY\" Canvas/Panels/MainMenu/UnlockBar/LockedBar/Buy\n")) << locked;
  EXPECT_TRUE(Has(locked, "unlock bar: slot 1 locked, unlock for " + shown + "\n")) << locked;
  const std::string unlocked = AfterScreen(r.output, 2);
  EXPECT_TRUE(Has(unlocked, "unlock bar: slot 1 unlocked\n")) << unlocked;
  // The search depends on case: "UnlockedBar" contains "lockedBar" with a small l, so "LockedBar"
  // matches the locked bar alone and the unlocked one does not trip this check.
  EXPECT_FALSE(Has(unlocked, "LockedBar")) << unlocked;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;

  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "vehicle_1_unlocked"});
  EXPECT_TRUE(Has(stored.output, "money\tint\t5000\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "vehicle_1_unlocked\tint\t1\n")) << stored.output;
}

TEST(ShopAndWheelE2E, ALockedSlotLeadsIntoNoDrivingSceneUntilItIsUnlocked) {
  tarmac::test::TempDir dir;
  const std::string save = FirstRun(dir);
  const int price = ShippedPrices::UnlockSlot(1);
  // The save gets exactly the price, the edge case where the money is just enough. The purchase
  // must still go through and leave 0.
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=" + std::to_string(price)}).exitCode,
            0);

  // The first three taps after the snapshot are meant to miss, since a locked slot offers none of
  // those buttons. The same PLAY is tapped again after BUY and this time has to lead through the
  // city and level choice into a driving scene. The result is judged from the output; the exit
  // code is not checked.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                            "tap >\n"
                                                            "wait 1.5\n"
                                                            "screen\n"
                                                            "tap PLAY\n"
                                                            "tap RACE\n"
                                                            "tap \"RACE MAPS SOLO\"\n"
                                                            "tap BUY\n"
                                                            "screen\n"
                                                            "tap PLAY\n"
                                                            "wait 1.5\n"
                                                            "tap \"CITY 1 DRIVING LESSONS\"\n"
                                                            "wait 1.5\n"
                                                            "tap 1\n"
                                                            "wait 2.5\n"
                                                            "state\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  const std::string locked = AfterScreen(r.output, 1);
  EXPECT_TRUE(Has(locked, "unlock bar: slot 1 locked, unlock for " + ShippedPrices::Shown(price) + "\n")) << locked;
  EXPECT_TRUE(Has(locked, "button \"BUY\" Canvas/Panels/MainMenu/UnlockBar/LockedBar/Buy\n")) << locked;
  // Each entry is checked twice: the snapshot must not list it, and tapping it must report that
  // nothing has that name. The closing quote matters, because without it a search for RACE would
  // also match RACE MAPS SOLO.
  for (const char* entry : {"PLAY", "RACE", "RACE MAPS SOLO"}) {
    EXPECT_FALSE(Has(locked, "button \"" + std::string(entry) + "\"")) << entry << "\n" << locked;
    EXPECT_TRUE(Has(r.output, "nothing shown is called \"" + std::string(entry) + "\"")) << entry;
  }
  EXPECT_TRUE(Has(AfterScreen(r.output, 2), "button \"PLAY\" Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play\n"))
      << r.output;
  // The text stops after "(index " so that the scene's number may change without breaking the
  // test.
  EXPECT_TRUE(Has(r.output, "loaded scene Terrain1 (index ")) << r.output;

  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "selected_vehicle", "vehicle_1_unlocked"});
  EXPECT_TRUE(Has(stored.output, "money\tint\t0\n")) << stored.output;
  // Slot 1 becomes the stored selection once it has been unlocked and driven.
  EXPECT_TRUE(Has(stored.output, "selected_vehicle\tint\t1\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "vehicle_1_unlocked\tint\t1\n")) << stored.output;
}

TEST(ShopAndWheelE2E, WithNothingOwnedTheVehicleButtonsSayNoVehicleIsSelected) {
  tarmac::test::TempDir dir;
  const std::string save = FirstRun(dir);
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "owned_vehicles_number=0"}).exitCode, 0);

  // Each OK closes the dialog raised by the tap before it, so that the next menu button can be
  // reached. The wait after the last one leaves time for a scene change that must not happen.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                            "frames 2\n"
                                                            "screen\n"
                                                            "tap CUSTOMIZE\n"
                                                            "tap OK\n"
                                                            "tap UPGRADES\n"
                                                            "tap OK\n"
                                                            "tap PLAY\n"
                                                            "tap OK\n"
                                                            "wait 1.5\n"
                                                            "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::string menu = AfterScreen(r.output, 1);
  EXPECT_TRUE(Has(menu, "button \"PLAY\" Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play\n")) << menu;
  EXPECT_FALSE(Has(menu, "LockedBar")) << menu;
  // Counts the dialog's appearances in the whole output. Three are expected, one each for
  // CUSTOMIZE, UPGRADES and PLAY; two would mean that one of the buttons went ahead without a
  // vehicle.
  std::size_t said = 0;
  for (std::size_t at = r.output.find("Dialog: Pick a vehicle first!"); at != std::string::npos;
       at = r.output.find("Dialog: Pick a vehicle first!", at + 1))
    ++said;
  EXPECT_EQ(said, 3u) << r.output;
  // The garage title is still on screen after PLAY and the wait, so no driving scene was entered.
  EXPECT_TRUE(Has(AfterScreen(r.output, 2), "text \"TARMAC GARAGE\" Canvas/Panels/MainMenu/Title\n")) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;

  // The key must be absent and not merely 0, because 0 would name the first slot as selected.
  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "selected_vehicle"});
  EXPECT_TRUE(Has(stored.output, "selected_vehicle\t(none)\n")) << stored.output;
}

TEST(ShopAndWheelE2E, AVehicleBoughtInTheShopJoinsTheShowroomReadyToDriveAtTheNextVisit) {
  tarmac::test::TempDir dir;
  const std::string save = FirstRun(dir);
  const int price = ShippedPrices::ShopVehicle("ATV", 0);
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=" + std::to_string(price + 1000)})
                .exitCode,
            0);

  // The buy button is tapped by its full path, because its label is the price itself and would
  // change with the shipped data.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                            "tap SHOP\n"
                                                            "wait 1.5\n"
                                                            "tap ATVS\n"
                                                            "screen\n"
                                                            "tap Canvas/Panels/Shop/Body/ATVs/BuyMoney\n"
                                                            "wait 1.5\n"
                                                            "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::string offer = AfterScreen(r.output, 1);
  const std::string money = ShippedPrices::Shown(price);
  // The gold price is derived from the money price with the game's own conversion, so this checks
  // that the shop shows that result, not that the rate is right.
  const std::string gold = std::to_string(game::Helper::MoneyToGold(price));
  EXPECT_TRUE(Has(offer, "button \"" + money + "\" Canvas/Panels/Shop/Body/ATVs/BuyMoney\n")) << offer;
  EXPECT_TRUE(Has(offer, "button \"" + gold + "\" Canvas/Panels/Shop/Body/ATVs/BuyGold\n")) << offer;
  EXPECT_TRUE(Has(offer, "shop ATV: \"Car4\" for " + money + " or " + gold + " gold\n")) << offer;
  EXPECT_TRUE(Has(r.output, "Bought Car4 as owned vehicle 3\n")) << r.output;
  // The second snapshot shows the main menu again: buying closes the shop without a further tap.
  EXPECT_TRUE(Has(AfterScreen(r.output, 2), "button \"SHOP\" Canvas/Panels/MainMenu/Shop\n")) << r.output;

  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money"});
  EXPECT_TRUE(Has(stored.output, "money\tint\t1000\n")) << stored.output;

  // The row is built when the garage loads: the ATV stands in slot 3 from the next visit, past
  // the slots that have an unlock price, so it is driven as bought.
  auto again = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                                "tap >\nwait 1.5\ntap >\nwait 1.5\ntap >\nwait 1.5\n"
                                                                "screen\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
  const std::string row = AfterScreen(again.output, 1);
  // The first run's trucks fill slots 0 to 2, so the bought vehicle gets index 3, the number
  // logged at the purchase. Three taps on > from slot 0 reach it.
  EXPECT_TRUE(Has(row, "vehicle \"Car4(Clone)_savedindex-3\" slot 3")) << row;
  EXPECT_TRUE(Has(row, "unlock bar: slot 3 unlocked\n")) << row;
  EXPECT_TRUE(Has(row, "button \"PLAY\" Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play\n")) << row;
}

TEST(ShopAndWheelE2E, ASpinUsesTheTicketAndPaysWhatThePointerStopsOn) {
  tarmac::test::TempDir dir;
  const std::string save = FirstRun(dir);
  // The four snapshots catch the wheel when opened, while spinning, after it has stopped, and the
  // menu after closing. The second SPIN comes when the only ticket is spent, so it must raise a
  // dialog, which OK has to clear before CLOSE can be tapped.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                            "tap \"SPIN WHEEL\"\n"
                                                            "frames 1\n"
                                                            "screen\n"
                                                            "tap SPIN\n"
                                                            "screen\n"
                                                            "wait 5\n"
                                                            "screen\n"
                                                            "tap SPIN\n"
                                                            "tap OK\n"
                                                            "tap CLOSE\n"
                                                            "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::string opened = AfterScreen(r.output, 1);
  EXPECT_TRUE(Has(opened, "text \"TICKETS: 1\" SpinWheelRewards/UI/Tickets\n")) << opened;
  EXPECT_TRUE(Has(opened, "wheel: 1 tickets, pointer on Coin 250\n")) << opened;
  EXPECT_FALSE(Has(opened, "TARMAC GARAGE")) << "the main canvas hides behind the wheel";
  const std::string spinning = AfterScreen(r.output, 2);
  EXPECT_TRUE(Has(spinning, "button \"SPIN\" SpinWheelRewards/UI/Spin (disabled)\n")) << spinning;
  EXPECT_TRUE(Has(spinning, ", spinning\n")) << spinning;

  const std::size_t paid = r.output.find("Spin wheel pays ");
  ASSERT_NE(paid, std::string::npos) << r.output;
  // The 16 is the length of "Spin wheel pays ", and the reward runs from there to the end of the
  // line. For a line ending in "Coin 250", the newline lies 24 past the start, and 24 - 16 gives
  // the 8 characters of the name. The ASSERT above is needed, as npos would make this arithmetic
  // meaningless.
  const std::string reward = r.output.substr(paid + 16, r.output.find('\n', paid) - paid - 16);
  const std::string stopped = AfterScreen(r.output, 3);
  // The newline straight after the path proves the button is enabled again, since a disabled one
  // has " (disabled)" there.
  EXPECT_TRUE(Has(stopped, "button \"SPIN\" SpinWheelRewards/UI/Spin\n")) << stopped;
  // Compares the payout with the pointer instead of naming a prize, so the test holds whichever
  // segment the seed leads to.
  EXPECT_TRUE(Has(stopped, "pointer on " + reward + "\n")) << stopped << " after " << reward;
  EXPECT_TRUE(Has(r.output, "Dialog: No wheel tickets left.")) << r.output;
  EXPECT_TRUE(Has(AfterScreen(r.output, 4), "button \"SPIN WHEEL\" Canvas/Panels/MainMenu/SpinWheel\n")) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;

  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "wheel_spin_count"});
  // Calling rfind with position 0 tests for a prefix. The count of 0 is required only when the
  // prize is something other than tickets.
  const bool ticketWon = reward.rfind("Ticket ", 0) == 0;
  if (!ticketWon) {
    EXPECT_TRUE(Has(stored.output, "wheel_spin_count\tint\t0\n")) << stored.output;
  }
}

}  // namespace
