#include <gtest/gtest.h>

#include <string>

#include "tests/support/LeaderboardServer.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;
using tarmac::test::Has;

// A player opens the leaderboard from the main menu of a fresh save and sees the service's board,
// highest score first; the private code never shows in what the runner prints.
TEST(RewardsE2E, TheMainMenusLeaderboardButtonListsTheOnlineBoard) {
  tarmac::test::LeaderboardServer server;
  server.SetBoard("Ann|120|30\nBo|900|1\nCy|5\nDee\x1b[2J\rerror: forged|2\x1b[0m\n");
  tarmac::test::TempDir dir;
  auto r = RunnerProcess::Run({"--seed", "1", "--save", dir.File("save"), "--set", "leaderboardServer=" + server.url(), "--set",
                               "leaderboardPublicCode=board7", "--set", "leaderboardPrivateCode=TOPSECRET", "play"},
                              "wait 2\n"
                              "tap LEADERBOARD\n"
                              "wait 3\n"
                              "screen\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::string screen = r.output.substr(r.output.find("> screen\n"));
  const std::string rows = "Canvas/Panels/Leaderboard/Screen/Scroll/Content/";
  EXPECT_TRUE(Has(screen, "text \"LEADERBOARD\" Canvas/Panels/Leaderboard/Title\n")) << screen;
  const auto first = screen.find("\"Bo\"");
  const auto second = screen.find("\"Ann\"");
  const auto third = screen.find("\"Cy\"");
  ASSERT_TRUE(first != std::string::npos && second != std::string::npos && third != std::string::npos) << screen;
  EXPECT_TRUE(first < second && second < third) << screen;
  EXPECT_TRUE(Has(screen, "\"900\"")) << screen;
  EXPECT_FALSE(Has(screen, "LOADING")) << screen;
  EXPECT_FALSE(Has(r.output, "TOPSECRET")) << r.output;
  // Names are outside text: printed with their control characters escaped.
  EXPECT_TRUE(Has(screen, "\"Dee\\x1b[2J\\rerror: forged\"")) << screen;
  EXPECT_EQ(r.output.find_first_of("\x1b\r"), std::string::npos) << r.output;
  EXPECT_EQ(server.targets(), std::vector<std::string>{"/lb/board7/pipe"});
}

// The daily reward button claims the calendar's first day once and says what it paid: its money
// is in the save, and a second tap the same day says it was claimed and pays nothing more.
TEST(RewardsE2E, TheDailyRewardButtonPaysTheFirstDayOnceAndSaysSo) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"},
                              "wait 2\n"
                              "tap \"DAILY REWARD\"\n"
                              "wait 0.5\n"
                              "screen\n"
                              "tap OK\n"
                              "tap \"DAILY REWARD\"\n"
                              "wait 0.5\n"
                              "screen\n"
                              "tap OK\n");
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::size_t first = r.output.find("> screen\n");
  const std::size_t second = r.output.find("> screen\n", first + 1);
  ASSERT_NE(second, std::string::npos) << r.output;
  const std::string claimed = r.output.substr(first, second - first);
  EXPECT_TRUE(Has(claimed, "text \"Daily reward claimed: 250 coins!\" DialogCanvas/Dialog/Text\n")) << claimed;
  EXPECT_TRUE(Has(claimed, "button \"OK\" DialogCanvas/Dialog/OK\n")) << claimed;
  EXPECT_TRUE(Has(r.output.substr(second), "text \"Today's daily reward is already claimed. Come back tomorrow for the "
                                           "next one!\" DialogCanvas/Dialog/Text\n"))
      << r.output.substr(second);
  EXPECT_TRUE(Has(r.output, "Daily reward of day 1: +250 money")) << r.output;
  EXPECT_EQ(r.output.find("Daily reward of day 2"), std::string::npos) << r.output;
  auto prefs = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "AdsEnabled"});
  EXPECT_TRUE(Has(prefs.output, "money\tint\t250\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "AdsEnabled\ttext\tYes\n")) << prefs.output;
}

}  // namespace
