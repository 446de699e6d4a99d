/*
 * This test plays one paid time-attack card from purchase to second visit in a single process. The
 * save starts with exactly the card's price, so the balance after the drive is the award alone.
 * The time printed at the finish is then looked for on the card's next loading screen, and a
 * separate prefs run confirms what was stored.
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

// The paid time-attack card, bought and driven flat out as a player would: the timer runs to
// the finish, the place's award is paid once, and the card's next loading shows the best time.
TEST(TrackModeE2E, TheBoughtTimeAttackCardDrivenFlatOutPaysItsPlaceOnceAndShowsTheBestTimeNextTime) {
  tarmac::test::TempDir dir;
  const std::string save = dir.File("save");
  ASSERT_EQ(RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "--set",
                                "money=" + std::to_string(ShippedPrices::TrackCard(0, true))})
                .exitCode,
            0);
  // The way from the garage to the track cards is walked twice, before the drive and again after
  // returning.
  const std::string toTheCard =
      "tap PLAY\n"
      "wait 2\n"
      "tap TRACKS\n"
      "wait 2\n";
  // The cards are tapped by full path to pick out the Play and unlock buttons of this one card.
  const std::string script = "wait 3\n" + toTheCard +
                             "tap Canvas/Panels/TrackSelection/Track1Reverse/Locked/UnlockMoney\n"
                             "tap Canvas/Panels/TrackSelection/Track1Reverse/Play\n"
                             "wait 3\n"
                             "tap DRIVE\n"
                             "drive 1 0 80\n"
                             "screen\n"
                             "state\n"
                             "tap GARAGE\n"
                             "wait 3\n" +
                             toTheCard +
                             "tap Canvas/Panels/TrackSelection/Track1Reverse/Play\n"
                             "wait 3\n"
                             "screen\n";
  auto r = RunnerProcess::Run({"--seed", "1", "--save", save, "play"}, script, {}, 240.0);
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"TIME ATTACK\" LoadingCard/TitleMode")) << r.output;
  // The time is matched only up to its tens of seconds, so any finish from 50 to 59 seconds passes
  // and small changes in the driving do not break the test.
  EXPECT_TRUE(Has(r.output, "Track: 1ST PLACE!, TIME 00:5")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"1ST PLACE!\" Result/Title")) << r.output;
  EXPECT_TRUE(Has(r.output, "text \"3,000\" Result/Award")) << r.output;
  EXPECT_TRUE(Has(r.output, "button \"GARAGE\" Result/Garage\n")) << r.output;
  // All of it paid for the card, 3,000 for the first place, once.
  EXPECT_TRUE(Has(r.output, "money: 3,000, gold: 0")) << r.output;
  const std::size_t at = r.output.find("Track: 1ST PLACE!, TIME ");
  ASSERT_NE(at, std::string::npos);
  // The 24 is the length of the searched text, so this takes the eight characters of the time
  // right after it.
  const std::string time = r.output.substr(at + 24, 8);
  EXPECT_TRUE(Has(r.output, "text \"" + time + "\" LoadingCard/BestResult/Value")) << time << "\n" << r.output;
  auto prefs = RunnerProcess::Run({"--seed", "1", "--save", save, "prefs", "money", "reverse_best_result_time_0"});
  // Read after the second visit to the card, so 3000 also shows that neither the award nor the
  // price was booked again.
  EXPECT_TRUE(Has(prefs.output, "money\tint\t3000\n")) << prefs.output;
  EXPECT_TRUE(Has(prefs.output, "reverse_best_result_time_0\tfloat\t5")) << prefs.output;
}

}  // namespace
