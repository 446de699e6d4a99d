#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunnerProcess.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;

bool Has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

/// Into the garage's main menu past the rate dialog that greets every run from the second on.
constexpr const char* kPastTheRateDialog =
    "frames 3\n"
    "frames 3\n"
    "tap \"NOT NOW\"\n"
    "tap CLOSE\n";

// The shipped game played through the runner: a save given money, the customise panel opened
// from the main menu, the body painted red with metallic, the tint raised, a wrap chosen and the
// bill paid in money; the next run's showroom shows the vehicle so and the money is what the
// bill said.
TEST(GarageCustomizeE2E, APaidCustomisationIsWhatTheShowroomShowsAfterARestart) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto first = RunnerProcess::Run({"--save", save, "play"}, "frames 3\nframes 3\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  auto money = RunnerProcess::Run({"--save", save, "prefs", "--set", "money=50000", "money"});
  EXPECT_EQ(money.exitCode, 0) << money.output;
  EXPECT_TRUE(Has(money.output, "money\tint\t50000\n")) << money.output;

  auto r = RunnerProcess::Run({"--save", save, "play"},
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
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const auto opened = r.output.find("> screen\n");
  const auto picked = r.output.find("> screen\n", opened + 1);
  ASSERT_TRUE(opened != std::string::npos && picked != std::string::npos) << r.output;
  const std::string before = r.output.substr(opened, picked - opened);
  EXPECT_TRUE(Has(before, "button \"FREE\" Canvas/Panels/Customize/Screen/PayMoney\n")) << before;
  EXPECT_TRUE(Has(before, "bill FREE\n")) << before;
  const std::string after = r.output.substr(picked);
  // Paint 0 + 750, metallic 10000, tint 2000 + 750, wrap 2000 + 750 for slot 0.
  EXPECT_TRUE(Has(after, "button \"$16,250\" Canvas/Panels/Customize/Screen/PayMoney\n")) << after;
  EXPECT_TRUE(Has(after, "bill $16,250 or 162 gold\n")) << after;
  EXPECT_TRUE(Has(after, "slot 0 paint #FF0000 tint 0.25 wrap Tribal\n")) << after;
  EXPECT_TRUE(Has(after, "slider \"3\" 3 Canvas/Panels/Customize/Screen/WrapPanel/WrapSlider\n")) << after;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;

  auto again = RunnerProcess::Run({"--save", save, "play"}, std::string(kPastTheRateDialog) + "screen\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(Has(again.output, "vehicle \"Car1(Clone)_savedindex-0\" slot 0 paint #FF0000 tint 0.25 wrap Tribal\n")) << again.output;

  auto stored = RunnerProcess::Run({"--save", save, "prefs", "money", "owned_vehicle_bodycolor_0",
                                    "owned_vehicle_0_metallic_color_active", "owned_vehicle_Wrap_0",
                                    "owned_vehicle_windowstint_0"});
  EXPECT_EQ(stored.exitCode, 0) << stored.output;
  EXPECT_TRUE(Has(stored.output, "money\tint\t33750\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_bodycolor_0\ttext\t#FF0000\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_0_metallic_color_active\tint\t1\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_Wrap_0\tint\t3\n")) << stored.output;
  EXPECT_TRUE(Has(stored.output, "owned_vehicle_windowstint_0\tfloat\t0.25\n")) << stored.output;
}

TEST(GarageCustomizeE2E, PrefsSetKeepsAStoredKeysTypeAndRefusesTextThatDoesNotFit) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto first = RunnerProcess::Run({"--save", save, "prefs", "--set", "money=10", "--set", "name=player7"});
  EXPECT_EQ(first.exitCode, 0) << first.output;
  auto bad = RunnerProcess::Run({"--save", save, "prefs", "--set", "money=lots", "money", "name"});
  EXPECT_NE(bad.exitCode, 0) << bad.output;
  EXPECT_TRUE(Has(bad.output, "money holds a whole number")) << bad.output;
  EXPECT_TRUE(Has(bad.output, "money\tint\t10\n")) << bad.output;
  EXPECT_TRUE(Has(bad.output, "name\ttext\tplayer7\n")) << bad.output;
}

}  // namespace
