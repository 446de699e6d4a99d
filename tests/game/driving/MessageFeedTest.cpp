/*
 * Checks how reported messages take turns on the banner, how mistakes are counted until they fail
 * the lesson, and what free drive leaves out. Each test loads the lesson scene first, because the
 * static Report functions work on the MessageDialog in it. Reports raise their events during the
 * call, while the queue moves on only as Run steps frames, so the tests choose when to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/core/GamePlayData.h"
#include "game/driving/MessageDialog.h"
#include "tests/game/driving/LessonScene.h"

namespace {

using game::GamePlayData;
using game::MessageDialog;

class MessageFeedTest : public tarmac::test::LessonScene {
 protected:
  bool BannerShown() { return Find("Hud/Banner")->activeSelf(); }
};

TEST_F(MessageFeedTest, MessagesOfOneFrameShowAtZeroOneAndAHalfAndThreeSeconds) {
  Load("");
  Run(0.5);
  EXPECT_FALSE(BannerShown());
  MessageDialog::Report("first", 0);
  MessageDialog::Report("second", 0);
  MessageDialog::Report("third", 0);
  EXPECT_TRUE(BannerShown());
  struct Sample {
    double at;
    const char* text;
    bool shown;
  };
  // Times after the frame that queued them; the tick runs in the next frame's timers.
  const Sample samples[] = {{0.1, "first", true},  {1.4, "first", true},  {1.6, "second", true}, {2.9, "second", true},
                            {3.1, "third", true},  {4.4, "third", true},  {4.6, "", false}};
  // Sample times count from the reports, and Run takes only the difference: from 0.1 to 1.4 it
  // runs 1.3 s. The samples lie 0.1 s before and after each change at 1.5, 3.0 and 4.5 s.
  double now = 0.0;
  for (const Sample& s : samples) {
    Run(s.at - now);
    now = s.at;
    EXPECT_EQ(banner->text, s.text) << "at " << s.at << " s";
    EXPECT_EQ(BannerShown(), s.shown) << "at " << s.at << " s";
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(MessageDialog::instance->messages.empty());
  // Once the queue is empty no timer may be left running.
  EXPECT_FALSE(MessageDialog::instance->IsInvoking());
  // A message after the feed went idle starts it again at once.
  MessageDialog::Report("fourth", 0);
  Run(0.1);
  EXPECT_EQ(banner->text, "fourth");
}

TEST_F(MessageFeedTest, CounterShowsTheMistakesAgainstTheLimit) {
  Load("");
  Run(0.1);
  EXPECT_EQ(mistakes->text, "MISTAKES: 0/4");
  MessageDialog::ReportMistake("one", 0);
  MessageDialog::ReportMistake("two", 0);
  Run(0.1);
  // The counter follows the count and not the banner: "two" still waits behind "one" here, yet
  // both mistakes are shown.
  EXPECT_EQ(mistakes->text, "MISTAKES: 2/4");
}

TEST_F(MessageFeedTest, FourthMistakeFailsTheLessonOnceBeforeTheCoinsRedraw) {
  Load("");
  Run(0.1);
  for (int i = 1; i <= 3; ++i) MessageDialog::ReportMistake("mistake " + std::to_string(i), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"RefreshCoins", "RefreshCoins", "RefreshCoins"}));
  events.clear();
  MessageDialog::ReportMistake("mistake 4", 0);
  // No frame runs between report and check, so both events come from the call itself, with the
  // failure first.
  EXPECT_EQ(events, (std::vector<std::string>{"LevelFailed", "RefreshCoins"}));
  // The failing message still waits its turn behind the others.
  EXPECT_EQ(MessageDialog::instance->messages.back(), "mistake 4");
  events.clear();
  MessageDialog::ReportMistake("mistake 5", 0);
  MessageDialog::Report("respected", 0);
  EXPECT_EQ(events, (std::vector<std::string>{"RefreshCoins", "RefreshCoins"}));
  // The fifth mistake counts but does not fail the lesson again, while the plain Report refreshes
  // the coins without counting.
  EXPECT_EQ(GamePlayData::infractions, 5);
}

TEST_F(MessageFeedTest, FreeDriveShowsNothingAndHidesTheCounter) {
  Load("", 0);
  Run(0.1);
  EXPECT_FALSE(Find("Hud/Mistakes")->activeSelf());
  MessageDialog::ReportMistake("+1 INFRACTION WRONG BLINKER USAGE", 0);
  // Two seconds exceed the 1.5 s a message stays, so a queued one would have appeared.
  Run(2.0);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(BannerShown());
  // The mistake is still counted; the next career lesson's start resets it.
  EXPECT_EQ(GamePlayData::infractions, 1);
}

TEST_F(MessageFeedTest, NegativePointsShowTheBannerInRedWithTheSound) {
  Load("");
  Run(0.1);
  auto* sound = Find("Lesson")->GetComponent<engine::AudioSource>();
  MessageDialog::Report("bad", -5);
  EXPECT_EQ(banner->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(sound->playCount(), 1);
  // Colour and sound are set by the report itself: with no frame in between, the second one turns
  // the banner white and plays nothing.
  MessageDialog::Report("good", 0);
  EXPECT_EQ(banner->color, engine::Color::white());
  EXPECT_EQ(sound->playCount(), 1);
}

}  // namespace
