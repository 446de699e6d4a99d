/*
 * Opens the leaderboard through the real garage scene by clicking the menu button, then checks the
 * rows, the loading text and the size of the scroll content. The fixture points the client at a
 * local server before the scene loads and lets game time run so that the panels can change. The
 * client fetches and parses the list, and its finished request makes the screen drop the loading
 * text and build its rows. A refused request gives no such signal.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/content/Project.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FakeHttpTransport.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/rewards/tallywebLeaderBoard.h"
#include "tests/support/LeaderboardServer.h"
#include "tests/support/TestEngine.h"

namespace {


/// The shipped garage against a real leaderboard service on 127.0.0.1, reached as a player
/// does: the main menu's leaderboard button, and back.
class LeaderboardScreenTest : public ::testing::Test {
 protected:
  static constexpr const char* kScreen = "Canvas/Panels/Leaderboard/Screen/";

  void SetUp() override {
    engine::Http::SetTransport(nullptr);
    engine::Analytics::Reset();
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    engine::Settings::Set("leaderboardServer", server.url());
    engine::Settings::Set("leaderboardPublicCode", "board7");
    // Loaded after the settings, so the scene's client starts with the local address and code in
    // place.
    ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
    t.Seconds(2.5);
  }
  void TearDown() override {
    engine::Http::SetTransport(std::make_unique<engine::FakeHttpTransport>());
    engine::Project::Reset();
    // Project, settings and the selected vehicle are process-wide, so each is returned to its
    // unset state for later tests.
    engine::Settings::Reset();
    game::Data::selectedVehicle = -1;
  }

  static engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
  // Counts an object as shown only if its parents are active too; the path must exist in the
  // active scene.
  static bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
  static engine::SceneObject& Content() { return *Find(std::string(kScreen) + "Scroll/Content"); }
  static std::string RowText(int row, const char* field) {
    return Content().GetChild(row)->FindChild(field)->GetComponent<engine::Text>()->text;
  }
  static float ContentHeight() { return Content().GetComponent<engine::RectTransform>()->sizeDelta.y; }

  // A failed ASSERT leaves only this helper, and the calling test goes on.
  void OpenLeaderboard() {
    ASSERT_TRUE(ui.Click(*Find("Canvas/Panels/MainMenu/RightPanel/Leaderboard")));
    t.Seconds(1.5);
    ASSERT_TRUE(Shown("Canvas/Panels/Leaderboard"));
  }

  // Declared before the engine, so it outlives the scene whose client talks to it.
  tarmac::test::LeaderboardServer server;
  tarmac::test::TestEngine t;
  engine::UiDriver ui;
};

TEST_F(LeaderboardScreenTest, TheListFillsAtMost200RowsHighestFirstAndGoesWithTheScreen) {
  // 250 entries, scores out of order: player k scores (k * 37) % 250 * 10, each once.
  std::string board;
  // 37 and 250 share no factor, so k * 37 runs through all remainders and no two players tie: P0
  // has 0, P1 370, P7 90.
  for (int k = 0; k < 250; ++k) board += "P" + std::to_string(k) + "|" + std::to_string((k * 37) % 250 * 10) + "|0\n";
  server.SetBoard(board);
  OpenLeaderboard();
  ASSERT_TRUE(server.Settle(t, 1));
  EXPECT_EQ(server.targets(), std::vector<std::string>{"/lb/board7/pipe"});
  EXPECT_FALSE(Shown(std::string(kScreen) + "Loading"));
  ASSERT_EQ(Content().children().size(), 200u);
  // 200 rows of 80 units each.
  EXPECT_EQ(ContentHeight(), 16000.0f);
  EXPECT_EQ(Content().GetComponent<engine::RectTransform>()->sizeDelta.x, 0.0f);
  for (int row : {0, 1, 199}) {
    SCOPED_TRACE("row " + std::to_string(row));
    // The best score is 2490 in row 0; row 199 has 500, and the 50 entries below it are cut off.
    const int score = (249 - row) * 10;
    // Searches for the player the board formula gave this score; the search ends because each
    // score occurs once.
    int player = 0;
    while ((player * 37) % 250 * 10 != score) ++player;
    EXPECT_EQ(RowText(row, "Position"), std::to_string(row + 1));
    EXPECT_EQ(RowText(row, "Username"), "P" + std::to_string(player));
    EXPECT_EQ(RowText(row, "Score"), std::to_string(score));
    // Rows run downwards from the top, so row 199 sits at -15920.
    EXPECT_EQ(Content().GetChild(row)->GetComponent<engine::RectTransform>()->anchoredPosition.y, -80.0f * row);
  }
  bool sent = false;
  for (const auto& e : engine::Analytics::events()) sent = sent || e.name == "showLeaderboards";
  EXPECT_TRUE(sent);

  ASSERT_TRUE(ui.Click(*Find("Canvas/Panels/Leaderboard/Back")));
  t.Seconds(1.5);
  EXPECT_FALSE(Shown("Canvas/Panels/Leaderboard"));
  EXPECT_TRUE(Content().children().empty()) << "the rows go with the screen";
}

TEST_F(LeaderboardScreenTest, AnEmptyBoardHidesTheLoadingTextAndShowsNoRows) {
  server.SetBoard("");
  OpenLeaderboard();
  ASSERT_TRUE(server.Settle(t, 1));
  // The request did complete, so the loading text goes even with nothing to list.
  EXPECT_FALSE(Shown(std::string(kScreen) + "Loading"));
  EXPECT_TRUE(Content().children().empty());
  EXPECT_EQ(ContentHeight(), 0.0f);
}

TEST_F(LeaderboardScreenTest, ARefusedRequestLeavesTheLoadingTextUntilTheScreenIsShownAgain) {
  server.SetBoard("Ann|5\n");
  auto* client = game::tallywebLeaderBoard::instance.get();
  ASSERT_NE(client, nullptr);
  // Together these two fields put the client in a full burst with no pause since, so the request
  // made on opening the screen is refused before it reaches the server.
  client->_requestTotal = game::tallywebLeaderBoard::kBurstLimit;
  client->_lastRequest = engine::Clock::Now();
  OpenLeaderboard();
  t.Frames(5);
  // A refusal raises no finished event, so nothing takes the loading text away.
  EXPECT_TRUE(Shown(std::string(kScreen) + "Loading"));
  EXPECT_TRUE(server.targets().empty());
  EXPECT_TRUE(Content().children().empty());
}

}  // namespace
