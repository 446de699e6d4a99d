/*
 * Works the garage's main menu as a player would: it switches panels, clicks buttons and reads
 * back positions, dialog texts, opened addresses and money. The fixture loads the scene and runs
 * two frames, so the slide-in animations are already under way when a test begins. Find and X look
 * objects up by path in the active scene, and UiDriver clicks go through the buttons themselves.
 * Opened addresses, video readiness and the server's link are static state, so tests reset them
 * between cases and afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/Project.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/RewardedVideoClient.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/core/SaveSystem.h"
#include "game/core/SceneController.h"
#include "game/core/ServerAppSettings.h"
#include "tests/support/TestEngine.h"

namespace {

using game::SaveSystem;

/// The shipped garage's main menu: its bars and side panels, and the free-money video button.
class GarageBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RewardedVideoClient::Reset();
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
    t.Frames(2);
  }
  void TearDown() override {
    engine::RewardedVideoClient::Reset();
    engine::Project::Reset();
    engine::Settings::Reset();
    game::Data::selectedVehicle = -1;
  }
  // The pointer belongs to the active scene and is valid only while that scene is loaded.
  static engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
  static float X(const std::string& path) { return Find(path)->GetComponent<engine::RectTransform>()->anchoredPosition.x; }

  tarmac::test::TestEngine t;
};

TEST_F(GarageBarsTest, TheMainMenusPanelsSlideInAndOutAroundASwitch) {
  const std::string menu = "Canvas/Panels/MainMenu/";
  // Kept across the panel switch below, which changes panels inside the same scene and does not
  // reload it.
  auto* top = Find(menu + "TopBar")->GetComponent<engine::Animation>();
  EXPECT_TRUE(top->IsPlaying("SwitchSceneSlideIn"));
  EXPECT_TRUE(Find(menu + "BottomBar")->GetComponent<engine::Animation>()->IsPlaying("SwitchSceneBottomSlideIn"));
  t.Seconds(1.0);
  // The slide stops at 99 % of its 270 units: -250 + 267.3 = 17.3 for the left panel, mirrored to
  // -17.3 for the right. The 0.1 tolerance is tight enough to tell this from a full slide to 20.
  EXPECT_NEAR(X(menu + "LeftPanel"), -250.0f + 0.99f * 270.0f, 0.1f);
  EXPECT_NEAR(X(menu + "RightPanel"), 250.0f - 0.99f * 270.0f, 0.1f);

  Find("Canvas")->GetComponent<game::SceneController>()->SwitchScene(1);
  EXPECT_TRUE(top->IsPlaying("SwitchSceneSlideOut"));
  // At 0.3 s the panel must be between its two ends: well past its resting 17.3, but not yet at
  // the hidden -250.
  t.Seconds(0.3);
  EXPECT_LT(X(menu + "LeftPanel"), -50.0f) << "on its way out before the fade";
  EXPECT_GT(X(menu + "LeftPanel"), -250.0f);
}

// The mode panel's strips slide in from the top and the bottom edge each time it is shown, and
// out again when the panel switcher leaves it.
TEST_F(GarageBarsTest, TheModePanelsStripsSlideInFromTheEdgesAndOutAgain) {
  const auto y = [](const std::string& path) {
    return Find(path)->GetComponent<engine::RectTransform>()->anchoredPosition.y;
  };
  const std::string panel = "Canvas/Panels/ModeSelection/";
  Find("Canvas")->GetComponent<game::SceneController>()->SwitchScene(1);
  t.Seconds(2.0);
  ASSERT_TRUE(Find(panel)->activeInHierarchy());
  // A slide ends at 99 % of the way from the hidden offset to the shown place.
  EXPECT_NEAR(y(panel + "TopStrip"), 150.0f + 0.99f * (-120.0f - 150.0f), 0.1f);
  // The bottom strip rests at -150 + 287.1 = 137.1, and the top strip at 150 - 267.3 = -117.3.
  EXPECT_NEAR(y(panel + "BottomStrip"), -150.0f + 0.99f * (140.0f + 150.0f), 0.1f);
  Find("Canvas")->GetComponent<game::SceneController>()->SwitchScene(0);
  t.Seconds(0.3);
  // The limits lie just off the resting places of -117.3 and 137.1, so even a small outward move
  // passes and a strip that has not moved fails.
  EXPECT_GT(y(panel + "TopStrip"), -117.0f) << "on its way up";
  EXPECT_LT(y(panel + "BottomStrip"), 137.0f) << "on its way down";
}

TEST_F(GarageBarsTest, TheFreeMoneyButtonPaysForAWatchedVideoAndSaysSo) {
  // The balance is compared with its value before the click, so the test does not depend on the
  // starting money.
  const int money = SaveSystem::GetCurrentMoney();
  engine::UiDriver ui;
  ASSERT_TRUE(ui.Click(*Find("Canvas/Panels/MainMenu/FreeMoney")));
  t.Frames(2);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 150);
  EXPECT_TRUE(Find("DialogCanvas/Dialog")->activeInHierarchy());
  EXPECT_EQ(Find("DialogCanvas/Dialog/Text")->GetComponent<engine::Text>()->text,
            "Thanks for watching! Your reward is in the bank.");

  // With no video ready the same button must pay nothing, so the balance stays at the single
  // reward of 150 while the dialog text changes.
  engine::RewardedVideoClient::SetReady(false);
  ASSERT_TRUE(ui.Click(*Find("DialogCanvas/Dialog/OK")));
  ASSERT_TRUE(ui.Click(*Find("Canvas/Panels/MainMenu/FreeMoney")));
  t.Frames(2);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 150);
  EXPECT_EQ(Find("DialogCanvas/Dialog/Text")->GetComponent<engine::Text>()->text,
            "No video is ready right now. Try again in a moment.");
}

// The more-games link comes from the server: only a web address is opened, whatever else it holds.
TEST_F(GarageBarsTest, TheMoreGamesButtonOpensOnlyAWebAddress) {
  engine::UiDriver ui;
  const std::pair<const char*, bool> links[] = {
      {"https://more.example/games", true},
      {"HTTP://more.example/", true},
      {"market://details?id=other.game", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://x#Intent;end", false},
      {"more.example/games", false},
  };
  for (const auto& [link, opened] : links) {
    SCOPED_TRACE(link);
    game::ServerAppSettings::moreGamesLink = link;
    // Cleared for each row so that the list holds only this row's click. An allowed link must
    // arrive unchanged, and a refused one must leave a log line.
    engine::Application::Reset();
    engine::LogCapture log;
    ASSERT_TRUE(ui.Click(*Find("Canvas/Panels/MainMenu/MoreGames")));
    EXPECT_EQ(engine::Application::openedUrls(), opened ? std::vector<std::string>{link} : std::vector<std::string>{});
    EXPECT_EQ(log.Contains("is not an http or https address; it is not opened"), !opened);
  }
  // The link is a static that TearDown does not restore, so it is put back here.
  game::ServerAppSettings::ResetStatics();
}

// The main menu's link buttons open what their settings name and nothing when a setting is empty;
// the spin-wheel button covers the menu with the wheel until the wheel's close button.
TEST_F(GarageBarsTest, TheLinkButtonsOpenTheirAddressesAndTheSpinWheelCoversTheMenu) {
  const std::string menu = "Canvas/Panels/MainMenu/";
  // Pairs a button's object name with the exact address it must open when everything is
  // configured.
  struct Row {
    const char* button;
    const char* opened;
  };
  const Row rows[] = {
      {"MoreGames", "https://more.example/games?from=garage"},
      {"Website", "https://studio.example"},
      {"Privacy", "https://tarmac.example/privacy.html"},
      {"Terms", "https://tarmac.example/terms.html"},
      {"Contact", "mailto:help@tarmac.example?subject=&body="},
  };
  engine::UiDriver ui;
  // The second pass overwrites all four sources with empty text, and then no button may open
  // anything, not even a bare mailto.
  for (bool configured : {true, false}) {
    SCOPED_TRACE(configured ? "configured" : "nothing set");
    game::ServerAppSettings::moreGamesLink = configured ? "https://more.example/games?from=garage" : "";
    engine::Settings::Set("moreGamesSite", configured ? "https://studio.example" : "");
    engine::Settings::Set("webSite", configured ? "https://tarmac.example" : "");
    engine::Settings::Set("supportMail", configured ? "help@tarmac.example" : "");
    for (const Row& row : rows) {
      SCOPED_TRACE(row.button);
      engine::Application::Reset();
      ASSERT_TRUE(ui.Click(*Find(menu + row.button)));
      EXPECT_EQ(engine::Application::openedUrls(),
                configured ? std::vector<std::string>{row.opened} : std::vector<std::string>{});
    }
  }
  game::ServerAppSettings::ResetStatics();

  // Emptied first so that the single event counted below can only come from the spin-wheel click.
  engine::Analytics::Reset();
  ASSERT_TRUE(ui.Click(*Find(menu + "SpinWheel")));
  // The wheel takes the menu's place: the whole canvas is switched off, and closing the wheel must
  // reverse both switches.
  EXPECT_FALSE(Find("Canvas")->activeSelf());
  EXPECT_TRUE(Find("SpinWheelRewards")->activeSelf());
  ASSERT_EQ(engine::Analytics::events().size(), 1u);
  EXPECT_EQ(engine::Analytics::events()[0].name, "showRewards");
  t.Frames(2);
  ASSERT_TRUE(ui.Click(*Find("SpinWheelRewards/UI/Close")));
  EXPECT_TRUE(Find("Canvas")->activeSelf());
  EXPECT_FALSE(Find("SpinWheelRewards")->activeSelf());
}

}  // namespace
