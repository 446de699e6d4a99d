/*
 * Runs the runner as a separate process against a save folder and reads what it prints, to check
 * the garage's customise screen, the `prefs` command and the script's `set` command. Each test has
 * its own temporary folder, and the save path inside it is the only state its runs share. The
 * three payment tests go in a fixed order: a first launch fills the save, `prefs --set` gives it
 * money, a scripted run picks and pays, `prefs` reads the stored keys, and a last launch shows the
 * showroom. Output is cut at the echoed script lines, so a check on one screen cannot be met by
 * text from an earlier one.
 */
#include <gtest/gtest.h>

#include <iterator>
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

// The shipped game played through the runner: a save given money, the customise panel opened
// from the main menu, the body painted red with metallic, the tint raised, a wrap chosen and the
// bill paid in money; the next run's showroom shows the vehicle so and the money is what the
// bill said.
TEST(GarageCustomizeE2E, APaidCustomisationIsWhatTheShowroomShowsAfterARestart) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  // This launch has to come first. It lets the first garage visit go by, which shows no rate
  // dialog; the later launches on this save are greeted by one, so their scripts begin with
  // kPastTheRateDialog.
  auto first = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  // `prefs` applies its `--set` pairs before it prints the keys named after them, so one call both
  // writes 50000 and shows that it was stored.
  auto money = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=50000", "money"});
  EXPECT_EQ(money.exitCode, 0) << money.output;
  EXPECT_TRUE(Has(money.output, "money\tint\t50000\n")) << money.output;

  // The pay button is tapped by its path because its label is the bill itself, FREE at first and
  // $16,250 at the end. The two `screen` lines bracket the edits: the first is taken before
  // anything is changed, the second after the last pick and before the payment.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"},
                              std::string(kPastTheRateDialog) +
                                  "tap CUSTOMIZE\n"
                                  "wait 1.5\n"
                                  "screen\n"
                                  "set Canvas/Panels/Customize/Screen/SidePanels/BodyPaint/BodyPicker #FF0000\n"
                                  "tap \"SET METALLIC COLOR\"\n"
                                  "tap TINT\n"
                                  "frames 1\n"
                                  "tap +\n"
                                  "tap WRAP\n"
                                  "set Canvas/Panels/Customize/Screen/WrapPanel/WrapSlider 3\n"
                                  "screen\n"
                                  "tap Canvas/Panels/Customize/Screen/PayMoney\n"
                                  "wait 1.5\n");
  // A run that hung has no useful exit code or complete output, so the timeout is ruled out before
  // anything else is read.
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The runner echoes each script line after "> ", which makes the echo a marker for where a
  // screen's listing starts. If the first is missing, `opened + 1` wraps round to 0 and the second
  // search fails too, so the one assertion below covers both before `substr` is given a position.
  const auto opened = r.output.find("> screen\n");
  const auto picked = r.output.find("> screen\n", opened + 1);
  ASSERT_TRUE(opened != std::string::npos && picked != std::string::npos) << r.output;
  const std::string before = r.output.substr(opened, picked - opened);
  EXPECT_TRUE(Has(before, "button \"FREE\" Canvas/Panels/Customize/Screen/PayMoney\n")) << before;
  EXPECT_TRUE(Has(before, "bill FREE\n")) << before;
  const std::string after = r.output.substr(picked);
  // Paint 0 + 750, metallic 10000, tint 2000 + 750, wrap 2000 + 750 for slot 0.
  EXPECT_TRUE(Has(after, "button \"$16,250\" Canvas/Panels/Customize/Screen/PayMoney\n")) << after;
  // The same bill is shown in both currencies: 750 + 10000 + 2750 + 2750 = 16,250 in money, which
  // this line expects to read as 162 gold.
  EXPECT_TRUE(Has(after, "bill $16,250 or 162 gold\n")) << after;
  // One tap on + leaves the tint at 0.25, and position 3 of the wrap slider is the wrap named
  // Tribal. Metallic is not part of this line; it is checked through the 10000 in the bill and
  // through its stored key further down.
  EXPECT_TRUE(Has(after, "slot 0 paint #FF0000 tint 0.25 wrap Tribal\n")) << after;
  EXPECT_TRUE(Has(after, "slider \"3\" 3 Canvas/Panels/Customize/Screen/WrapPanel/WrapSlider\n")) << after;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;

  // A new process has nothing but the save to go by, so the look printed here must have been
  // written by the payment and read back at the start.
  auto again = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) + "screen\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(Has(again.output, "vehicle \"Car1(Clone)_savedindex-0\" slot 0 paint #FF0000 tint 0.25 wrap Tribal\n")) << again.output;

  // The slot index 0 ends most of these key names but stands in the middle of the metallic one.
  // The balance is 50000 - 16250 = 33750, so a bill taken twice or not at all would show here.
  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "owned_vehicle_bodycolor_0",
                                    "owned_vehicle_0_metallic_color_active", "owned_vehicle_Wrap_0",
                                    "owned_vehicle_windowstint_0"});
  EXPECT_EQ(stored.exitCode, 0) << stored.output;
  EXPECT_TRUE(Has(stored.output, "money\tint\t33750\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_bodycolor_0\ttext\t#FF0000\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_0_metallic_color_active\tint\t1\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_Wrap_0\tint\t3\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_windowstint_0\tfloat\t0.25\n")) << stored.output;
}

// A rim from the rims strip and a fender from the body-part strips, read off the screen with
// their prices, paid in money; the slot stores both and the next run's showroom wears them.
TEST(GarageCustomizeE2E, ARimAndABodyPartPickedFromTheStripsArePaidAndStoredInTheSlot) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\n").exitCode, 0);
  // The money must cover the rim and the fender together, since both are paid in one bill. Should
  // the shipped prices rise, this sum has to stay above them.
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=20000"}).exitCode, 0);

  // Common start of the control paths, used in the script and in the expected lines alike, so that
  // both name the same controls.
  const std::string strips = "Canvas/Panels/Customize/Screen/";
  // The rim is picked first and the script then moves to the body parts without paying. The single
  // tap on PayMoney at the end therefore has to settle a choice made under another tab as well as
  // the one in view.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"},
                              std::string(kPastTheRateDialog) +
                                  "tap CUSTOMIZE\n"
                                  "wait 1.5\n"
                                  "tap RIMS\n"
                                  "frames 4\n"
                                  "screen\n"
                                  "tap " + strips + "OptionBar/View/Options/wheel_2\n"
                                  "tap BODY\n"
                                  "frames 4\n"
                                  "tap \"" + strips + "OptionBar/View/Options/FENDERS\"\n"
                                  "frames 2\n"
                                  "tap " + strips + "PartBar/View/Parts/Flares\n"
                                  "screen\n"
                                  "tap " + strips + "PayMoney\n"
                                  "wait 1.5\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;
  // The first listing shows the rims before a pick, the second the fenders after both picks. The
  // search for the second starts one character on, or it would find the first again.
  const auto rims = r.output.find("> screen\n");
  const auto body = r.output.find("> screen\n", rims + 1);
  ASSERT_TRUE(rims != std::string::npos && body != std::string::npos) << r.output;
  const std::string before = r.output.substr(rims, body - rims);
  // The rims carry the slot's step of 750; the stock rim came with the truck.
  const int rim1 = ShippedPrices::Rim(1) + 750;
  // Prices come from ShippedPrices, so a change to the shipped figures moves the expected text
  // along with the game instead of breaking the test.
  const int rim2 = ShippedPrices::Rim(2) + 750;
  // In a strip line the brackets mark the chosen entry, and OWNED takes the place of a price. The
  // whole line up to its newline is compared, so an extra, missing or reordered rim fails too.
  EXPECT_TRUE(Has(before, "strip " + strips + "OptionBar/View/Options: [wheel_0 OWNED] | wheel_1 $" + std::to_string(rim1) +
                              " | wheel_2 $" + std::to_string(rim2) + "\n"))
      << before;
  const std::string after = r.output.substr(body);
  EXPECT_TRUE(Has(after, "strip " + strips +
                             "OptionBar/View/Options: FRONT BUMPERS | REAR BUMPERS | [FENDERS] | RUNNING BOARDS | LIGHTS | "
                             "WINCH | SPARE WHEEL | EXHAUSTS\n"))
      << after;
  const int flares = ShippedPrices::BodyPart("Fenders/Flares");
  EXPECT_TRUE(Has(after, "strip " + strips + "PartBar/View/Parts: Stock OWNED | [Flares $" + std::to_string(flares) + "]\n"))
      << after;
  EXPECT_TRUE(Has(after, "text \"FENDERS\" " + strips + "PartBar/ModName\n")) << after;
  // The bill holds the rim picked earlier and the fender picked now. wheel_1 was listed but not
  // tapped, so its price has no place in the sum.
  const int bill = rim2 + flares;
  EXPECT_TRUE(Has(after, "bill $" + ShippedPrices::Shown(bill) + " or " + std::to_string(game::Helper::MoneyToGold(bill)) +
                             " gold\n"))
      << after;

  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "owned_vehicle_FrontRims_0",
                                    "owned_vehicle_RearRims_0", "owned_vehicle_Fenders_0"});
  // One tap on wheel_2 is stored for both the front and the rear, each as index 2. Fenders holds 1
  // because Flares is the second entry of its strip, after Stock at 0.
  EXPECT_TRUE(Has(stored.output, "money\tint\t" + std::to_string(20000 - bill) + "\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_FrontRims_0\tint\t2\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_RearRims_0\tint\t2\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_Fenders_0\tint\t1\n")) << stored.output;

  auto again = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) + "screen\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
  // The pairs follow the stored front and rear values, so 2/2 means both ends wear the new rim
  // while the tyres stay at 0/0. The match stops at the comma after Flares and leaves the rest of
  // the line open.
  EXPECT_TRUE(Has(again.output, "wears rims 2/2 tyres 0/0, Front_Bumpers Stock, Rear_Bumpers Stock, Fenders Flares,"))
      << again.output;
}

// The same rim paid in gold: the gold button stands beside the money one with the gold price,
// takes the gold and leaves the money alone, and the rim is worn after a restart.
TEST(GarageCustomizeE2E, ARimIsPaidInGoldWithTheMoneyLeftAlone) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, "frames 3\nframes 3\n").exitCode, 0);
  // Both balances are set to known amounts so that each can be checked afterwards. The 100 gold
  // has to cover the rim's gold price.
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=1000", "--set", "gold=100"}).exitCode, 0);

  const std::string screen = "Canvas/Panels/Customize/Screen/";
  const int price = ShippedPrices::Rim(2) + 750;  // the slot's step of 750
  // This text is the label the script taps as well as the one expected on the button. If the
  // screen showed another price, the tap would find no such control and the run would end with an
  // error code.
  const std::string gold = std::to_string(game::Helper::MoneyToGold(price));
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) +
                                                            "tap CUSTOMIZE\n"
                                                            "wait 1.5\n"
                                                            "screen\n"
                                                            "tap RIMS\n"
                                                            "frames 4\n"
                                                            "tap " + screen + "OptionBar/View/Options/wheel_2\n"
                                                            "screen\n"
                                                            "tap " + gold + "\n"
                                                            "wait 1.5\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The first listing is taken before a rim is picked, when the bill is still free; the second
  // comes after the pick, with a price to pay.
  const auto opened = r.output.find("> screen\n");
  const auto picked = r.output.find("> screen\n", opened + 1);
  ASSERT_TRUE(opened != std::string::npos && picked != std::string::npos) << r.output;
  EXPECT_FALSE(Has(r.output.substr(opened, picked - opened), screen + "PayGold")) << "nothing to pay, one button";
  const std::string bill = r.output.substr(picked);
  EXPECT_TRUE(Has(bill, "button \"$" + ShippedPrices::Shown(price) + "\" " + screen + "PayMoney\n")) << bill;
  EXPECT_TRUE(Has(bill, "button \"" + gold + "\" " + screen + "PayGold\n")) << bill;
  EXPECT_TRUE(Has(r.output, "Paid " + gold + " gold for the customisation of owned vehicle 0\n")) << r.output;

  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "gold", "owned_vehicle_FrontRims_0"});
  // The money must be exactly the 1000 it started with, and the gold 100 less the rim's gold
  // price. Together they show that the payment came out of one balance and not both.
  EXPECT_TRUE(Has(stored.output, "money\tint\t1000\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "gold\tint\t" + std::to_string(100 - game::Helper::MoneyToGold(price)) + "\n"))
      << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_FrontRims_0\tint\t2\n")) << stored.output;

  auto again = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, std::string(kPastTheRateDialog) + "screen\n");
  EXPECT_TRUE(Has(again.output, "wears rims 2/2 tyres 0/0,")) << again.output;
}

// Works on the store alone, without starting the game: the first `prefs` call creates the save and
// fixes the types, money as a whole number and name as text. The second then tries to put a word
// into money.
TEST(GarageCustomizeE2E, PrefsSetKeepsAStoredKeysTypeAndRefusesTextThatDoesNotFit) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto first = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=10", "--set", "name=player7"});
  EXPECT_EQ(first.exitCode, 0) << first.output;
  // The keys named after the failing `--set` are still printed, so the same output carries the
  // refusal and the proof that money is still 10.
  auto bad = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set", "money=lots", "money", "name"});
  EXPECT_NE(bad.exitCode, 0) << bad.output;
  EXPECT_TRUE(Has(bad.output, "money holds a whole number")) << bad.output;
  EXPECT_TRUE(Has(bad.output, "money\tint\t10\n")) << bad.output;
  EXPECT_TRUE(Has(bad.output, "name\ttext\tplayer7\n")) << bad.output;
}

}  // namespace

namespace {

// `set` types into a text field as a player would, and refuses what a control cannot take with
// a line that says what it takes; the script goes on after each refusal.
// The customise screen opened a second time after the lights group was open on the first
// visit: every group the player opens shows the working copy's variant (the saved stock look),
// none is left hidden by what the last visit's label said.
TEST(GarageCustomizeE2E, ASecondVisitShowsEveryGroupsChosenVariant) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  // The save is new, so this is the first garage visit and no rate dialog has to be passed. BACK
  // brings up the question about leaving, and EXIT answers it; only then does the second tap on
  // CUSTOMIZE open the screen afresh.
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"},
                              "frames 3\nframes 3\n"
                              "tap CUSTOMIZE\nwait 1.5\n"
                              "tap BODY\nframes 5\ntap LIGHTS\nframes 5\n"
                              "tap BACK\nwait 0.5\ntap EXIT\nwait 1.5\n"
                              "tap CUSTOMIZE\nwait 1.5\n"
                              "tap BODY\nframes 5\nscreen\n"
                              "tap \"REAR BUMPERS\"\nframes 5\nscreen\n"
                              "tap FENDERS\nframes 5\nscreen\n"
                              "tap \"SPARE WHEEL\"\nframes 5\nscreen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::string stock = "Front_Bumpers Stock, Rear_Bumpers Stock, Fenders Stock";
  int screens = 0;
  // Goes through the listings by their echoes and takes the first "wears " line after each. The
  // line is cut at its newline, so the comparison sees one listing's look and not the text that
  // follows.
  for (auto at = r.output.find("> screen\n"); at != std::string::npos; at = r.output.find("> screen\n", at + 1)) {
    ++screens;
    const auto wears = r.output.find("wears ", at);
    ASSERT_NE(wears, std::string::npos) << r.output;
    const std::string line = r.output.substr(wears, r.output.find('\n', wears) - wears);
    EXPECT_TRUE(Has(line, stock)) << line;
  }
  // Guards the loop above: with no listing in the output its body would not run and nothing would
  // have been compared. Four is the number of `screen` lines in the script.
  EXPECT_EQ(screens, 4) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;
}

// Sends five `set` lines that must be refused and then one that must work, in a single run. The
// last one shows that the script carried on, and its value is looked up in the store afterwards.
TEST(RunnerSetE2E, TypesIntoATextFieldAndRefusesValuesAControlCannotTake) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  const std::string screen = "Canvas/Panels/Settings/Screen/";
  // Pairs a script line with the message expected for it. The order matters, because the position
  // in this table decides the line number the message must carry.
  const struct {
    std::string line;
    std::string error;
  } refusals[] = {
      {"set " + screen + "Sensitivity 3",
       "the slider " + screen + "Sensitivity takes a number from 0.2 to 2"},
      {"set " + screen + "Sound 7", "the dropdown " + screen + "Sound takes an option number from 0 to 1"},
      {"set " + screen + "SoundCaption 1", screen + "SoundCaption is not a slider, colour picker, dropdown or text field"},
      {"set " + screen + "Nothing 1", "nothing shown is called \"" + screen + "Nothing\""},
      {"set " + screen + "Username", "set needs a path or label and a value"},
  };
  // These four lines come before the refusals, which is where the 5 in the check below comes from.
  // Adding or removing one here means changing that number too.
  std::string script = "frames 3\nframes 3\ntap SETTINGS\nwait 1.5\n";
  for (const auto& r : refusals) script += r.line + "\n";
  // The quotes keep the space inside one value; they are not part of the name, which is reported
  // and stored as ann bo.
  script += "set " + screen + "Username \"ann bo\"\nwait 0.5\n";
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, script);
  ASSERT_FALSE(r.timedOut) << r.output;
  // The last `set` succeeds, yet the run still ends with 1: an earlier refusal is remembered in
  // the exit code.
  EXPECT_EQ(r.exitCode, 1) << r.output;
  for (std::size_t k = 0; k < std::size(refusals); ++k)
    EXPECT_TRUE(Has(r.output, "error: line " + std::to_string(k + 5) + ": " + refusals[k].error)) << r.output;
  EXPECT_TRUE(Has(r.output, "set " + screen + "Username to ann bo\n")) << r.output;

  // The script taps nothing to confirm the name, so typing it into the field must be enough to
  // have it stored.
  auto stored = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "multiplayer_username"});
  EXPECT_TRUE(Has(stored.output, "multiplayer_username\ttext\tann bo\n")) << stored.output;
}

}  // namespace
