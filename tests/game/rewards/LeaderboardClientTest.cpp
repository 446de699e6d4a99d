/*
 * Exercises the leaderboard client from request address to parsed rows against a local HTTP
 * server. Each test makes the client, moves a fixed clock so that the throttle sees the wanted
 * pauses, issues requests and lets Settle run the engine until the server has had them. Replies
 * land in highScores as raw text; the array and list methods parse that text when called, and
 * FetchedHighscores tells listeners that a full list request has ended. The client is a single
 * object for the process and survives scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FakeHttpTransport.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/core/EventManager.h"
#include "game/rewards/tallywebLeaderBoard.h"
#include "tests/support/LeaderboardServer.h"
#include "tests/support/TestEngine.h"

namespace {

using game::tallywebLeaderBoard;
using Score = game::tallywebLeaderBoard::Score;
using namespace std::chrono_literals;

/// Counts "FetchedHighscores" while it lives.
struct FetchProbe {
  int count = 0;
  void Hit() { ++count; }
  FetchProbe() { game::EventManager::StartListening("FetchedHighscores", {this, &FetchProbe::Hit}); }
  ~FetchProbe() { game::EventManager::StopListening("FetchedHighscores", {this, &FetchProbe::Hit}); }
};

/// The client on an object of its own, talking to a real leaderboard service on 127.0.0.1 over
/// the real HTTP transport, with a fixed clock that the tests move.
class LeaderboardClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Null selects the real transport, which these tests need to reach the local server.
    engine::Http::SetTransport(nullptr);
    for (const char* name : {"leaderboardServer", "leaderboardPublicCode", "leaderboardPrivateCode"})
      saved_.push_back({name, engine::Settings::Get(name)});
    engine::Settings::Set("leaderboardServer", server.url());
    engine::Settings::Set("leaderboardPublicCode", "pub123");
    engine::Settings::Set("leaderboardPrivateCode", "SECRET-private-code");
    engine::Clock::SetFixed(now);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) engine::Settings::Set(name, value);
    // Puts the fake transport back, so later tests in this process do not go out over a socket.
    engine::Http::SetTransport(std::make_unique<engine::FakeHttpTransport>());
    engine::Clock::Reset();
  }

  tallywebLeaderBoard& MakeClient() {
    auto& client = t.engine().CreateObject("Leaderboard").AddComponent<tallywebLeaderBoard>();
    t.Frames(1);
    return client;
  }
  /// Moves the fixed clock on.
  void Advance(std::chrono::milliseconds by) {
    now += by;
    engine::Clock::SetFixed(now);
  }

  // Declared before the engine, so it is destroyed after it and is still there while the client is
  // torn down.
  tarmac::test::LeaderboardServer server;
  tarmac::test::TestEngine t;
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 24h * 20000;

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

// Reading uses the public code and adding uses the private one. Added names and texts lose their
// separators first and are escaped afterwards, so "gold|run/1 ok" becomes goldrun1%20ok; a name
// that is looked up is only escaped, so its slash turns into %2F.
TEST_F(LeaderboardClientTest, RequestAddressesCleanAndEscapeNamesAndTheLogNeverShowsTheCodes) {
  engine::LogCapture log;
  auto& client = MakeClient();
  // Ten seconds between attempts is more than the throttle's 2 s pause, so none of these requests
  // counts as part of a burst.
  Advance(10s);
  client.LoadScores();
  client.StartRoutine(client.GetSingleScore("a/b|c d"));
  Advance(10s);
  client.AddScore("Ann/|Lee", 1200);
  Advance(10s);
  client.AddScore("Bo", -5, 64);
  Advance(10s);
  client.AddScore("Cy", 7, 8, "gold|run/1 ok");
  ASSERT_TRUE(server.Settle(t, 5));
  std::vector<std::string> targets = server.targets();
  // Sorted because the requests may reach the server in another order than they were issued.
  std::sort(targets.begin(), targets.end());
  const std::vector<std::string> expected = {
      "/lb/SECRET-private-code/add-pipe/AnnLee/1200",
      "/lb/SECRET-private-code/add-pipe/Bo/-5/64",
      "/lb/SECRET-private-code/add-pipe/Cy/7/8/goldrun1%20ok",
      "/lb/pub123/pipe",
      "/lb/pub123/pipe-get/a%2Fb%7Cc%20d",
  };
  EXPECT_EQ(targets, expected);
  EXPECT_FALSE(log.Contains("SECRET")) << "the private code stays out of the log";
  EXPECT_FALSE(log.Contains("pub123"));
}

TEST_F(LeaderboardClientTest, TheFullListEndsWithTheEventAndParsesSortedWhileOtherRepliesRaiseNone) {
  // The rows cover a blank line, missing fields, a score that is no number and one field too many.
  server.SetBoard("Ann|120|30|fast|2026-12-01\n\nBo|12\nCy|x|7\nDee|900|1|t|d|extra\n");
  server.SetOtherReply("Ann|120|30|fast|2026-12-01\n");
  auto& client = MakeClient();
  FetchProbe fetched;
  Advance(5s);
  client.StartRoutine(client.GetSingleScore("Ann"));
  // The number is the total of requests since the test began, not of new ones, so it grows with
  // each step.
  ASSERT_TRUE(server.Settle(t, 1));
  EXPECT_EQ(fetched.count, 0) << "one player's entry raises nothing";
  // A single player's reply goes into the same field as the full list and replaces what was there.
  EXPECT_EQ(client.highScores, "Ann|120|30|fast|2026-12-01\n");

  client.LoadScores();
  ASSERT_TRUE(server.Settle(t, 2));
  EXPECT_EQ(fetched.count, 1);
  ASSERT_EQ(client.ToStringArray().size(), 4u) << "the empty line is skipped";

  struct Expect {
    const char* name;
    int score;
    int seconds;
    const char* text;
    const char* date;
  };
  // Missing or unreadable numbers become 0 while the rest of the row is kept: "Cy|x|7" gives score
  // 0 and 7 seconds. Dee's sixth field is dropped. The array keeps the server's order.
  const Expect parsed[] = {{"Ann", 120, 30, "fast", "2026-12-01"},
                           {"Bo", 12, 0, "", ""},
                           {"Cy", 0, 7, "", ""},
                           {"Dee", 900, 1, "t", "d"}};
  const std::vector<Score> scores = client.ToScoreArray();
  ASSERT_EQ(scores.size(), 4u);
  for (std::size_t k = 0; k < scores.size(); ++k) {
    SCOPED_TRACE(parsed[k].name);
    EXPECT_EQ(scores[k].playerName, parsed[k].name);
    EXPECT_EQ(scores[k].score, parsed[k].score);
    EXPECT_EQ(scores[k].seconds, parsed[k].seconds);
    EXPECT_EQ(scores[k].shortText, parsed[k].text);
    EXPECT_EQ(scores[k].dateString, parsed[k].date);
  }
  auto names = [](const std::vector<Score>& list) {
    std::string out;
    for (const Score& s : list) out += s.playerName + " ";
    return out;
  };
  // Sorted by score: 900, 120, 12 and 0.
  EXPECT_EQ(names(client.ToListHighToLow()), "Dee Ann Bo Cy ");
  EXPECT_EQ(names(client.ToListLowToHigh()), "Cy Bo Ann Dee ");

  server.SetBoard("");
  Advance(5s);
  client.LoadScores();
  ASSERT_TRUE(server.Settle(t, 3));
  // A list without rows still raises the event, so listeners learn that the request has ended.
  EXPECT_EQ(fetched.count, 2);
  EXPECT_TRUE(client.ToScoreArray().empty());
  EXPECT_TRUE(client.ToListHighToLow().empty());
}

// A failed transfer or an error page gives no rows, whatever its body says; CR LF line ends
// read as LF.
TEST_F(LeaderboardClientTest, FailedTransfersAndWebPagesGiveAnEmptyBoardAndCrLfRowsRead) {
  // Both the status and the body decide. Valid rows with a 500 give nothing, and a page sent with
  // 200 is recognised even after leading blanks and a line break, so its "Bo|7" is not taken for a
  // row. In the last case Bo has no text or date, hence the two spaces before the semicolon.
  const struct {
    const char* what;
    int status;
    std::string body;
    std::string names;
  } cases[] = {
      {"500 with an HTML body", 500, "<html><body>Ann|5|1</body></html>\n", ""},
      {"500 with rows", 500, "Ann|5|1\n", ""},
      {"404 with an empty body", 404, "", ""},
      {"HTML at 200", 200, "  \r\n<!DOCTYPE html>\n<p>Bo|7</p>\n", ""},
      {"CRLF rows", 200, "Ann|5|1|hi|d\r\nBo|7|2\r\n\r\n", "Ann 5 1 hi d;Bo 7 2  ;"},
  };
  auto& client = MakeClient();
  std::size_t requests = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.SetBoard(c.body, c.status);
    Advance(5s);
    client.LoadScores();
    ASSERT_TRUE(server.Settle(t, ++requests));
    std::string names;
    for (const Score& s : client.ToScoreArray())
      names += s.playerName + " " + std::to_string(s.score) + " " + std::to_string(s.seconds) + " " + s.shortText +
               " " + s.dateString + ";";
    EXPECT_EQ(names, c.names);
  }
}

// The client's making counts as the first attempt; a burst's fifth attempt and later ones are
// refused until a pause of more than 2 s.
TEST_F(LeaderboardClientTest, TheThrottleRefusesTheFifthAttemptOfABurstUntilAPause) {
  auto& client = MakeClient();
  FetchProbe fetched;
  engine::LogCapture log;
  // Just over 2000 ms after the client was made, so the first load starts a new burst with the
  // count at 0.
  Advance(2001ms);
  for (int k = 0; k < 6; ++k) {
    // Exactly 2000 ms is not a long enough pause, so the count climbs from 0 to 5 over the six
    // loads. Counts 0 to 3 are sent, 4 and 5 refused. A refusal also restarts the pause: the sixth
    // load comes 4000 ms after the last one sent and is still refused.
    if (k > 0) Advance(2000ms);
    client.LoadScores();
  }
  ASSERT_TRUE(server.Settle(t, 4));
  EXPECT_EQ(server.targets().size(), 4u);
  EXPECT_EQ(fetched.count, 4);
  EXPECT_EQ(log.Count("TALLYWEB Too Many Requests. Am I inside an update loop?"), 2);
  EXPECT_EQ(client._requestTotal, 5);

  // Adding scores counts in the same burst; fetching one player does not.
  Advance(1s);
  // One second after the last attempt, so this is refused as part of the burst and its address
  // never reaches the server.
  client.AddScore("Ann", 1);
  client.StartRoutine(client.GetSingleScore("Ann"));
  Advance(2001ms);
  client.AddScore("Ann", 2);
  // Four lists, one single-player fetch and the second AddScore make six; the refused score is not
  // among them.
  ASSERT_TRUE(server.Settle(t, 6));
  EXPECT_EQ(client._requestTotal, 0);
  const std::vector<std::string> targets = server.targets();
  EXPECT_EQ(std::count(targets.begin(), targets.end(), "/lb/SECRET-private-code/add-pipe/Ann/2"), 1);
  EXPECT_EQ(std::count(targets.begin(), targets.end(), "/lb/SECRET-private-code/add-pipe/Ann/1"), 0);
}

TEST_F(LeaderboardClientTest, WithNoServerSetARequestFailsAtOnceAndReadsAsAnEmptyBoard) {
  engine::Settings::Set("leaderboardServer", "");
  auto& client = MakeClient();
  FetchProbe fetched;
  // An old row is put in to show that the failure clears it instead of leaving stale scores on
  // display.
  client.highScores = "Old|1";
  engine::LogCapture log;
  Advance(5s);
  client.LoadScores();
  // Plain frames take the place of Settle, as no request will arrive at the server.
  t.Frames(3);
  EXPECT_EQ(fetched.count, 1);
  EXPECT_EQ(client.highScores, "");
  EXPECT_TRUE(server.targets().empty());
  EXPECT_TRUE(log.Contains("Leaderboard: the request failed"));
}

TEST_F(LeaderboardClientTest, OneClientForTheProcessKeptAcrossSceneLoads) {
  auto& first = MakeClient();
  EXPECT_EQ(tallywebLeaderBoard::instance.get(), &first);
  t.engine().LoadEmptyScene("Next");
  auto& copy = t.engine().CreateObject("Leaderboard").AddComponent<tallywebLeaderBoard>();
  // Holds the copy's object weakly, so the check after the frame can see that it was destroyed.
  engine::Ref<engine::SceneObject> copyObject = &copy.gameObject();
  t.Frames(1);
  EXPECT_EQ(tallywebLeaderBoard::instance.get(), &first);
  EXPECT_FALSE(copyObject) << "a later copy destroys its own object";
  // Living in the persistent scene is what keeps the first client through LoadEmptyScene.
  EXPECT_EQ(first.gameObject().scene(), &t.engine().persistentScene());
}

TEST(LeaderboardClientText, CheckIntAndClean) {
  // Blanks around a number are accepted. Text that is not wholly an integer gives 0, and so does
  // one too large for an int, such as 99999999999, rather than a cut-off value.
  const std::pair<const char*, int> ints[] = {{"42", 42}, {"-7", -7}, {" 8 ", 8}, {"x", 0}, {"", 0}, {"1.5", 0}, {"99999999999", 0}};
  for (const auto& [text, value] : ints) EXPECT_EQ(tallywebLeaderBoard::CheckInt(text), value) << text;
  // Slash separates the parts of a request path and the pipe separates the fields of a row, so
  // neither may remain in a name.
  EXPECT_EQ(tallywebLeaderBoard::Clean("a/b|c//d||"), "abcd");
  EXPECT_EQ(tallywebLeaderBoard::Clean("plain"), "plain");
}

}  // namespace
