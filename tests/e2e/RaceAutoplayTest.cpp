/*
 * Plays multiplayer races through the runner against a local game server and checks both the
 * printed output and what the server received. Most tests store an opponent's record first, run
 * the game on a fresh save with the server's address, then look at the upload that follows the
 * race. Other tests cover refused options, outside text in the output, slow replies and leaving
 * the search for an opponent. The frame pacer is tested directly, without a process or server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/FramePacer.h"
#include "game/driving/MultiplayerData.h"
#include "tests/support/GameServer.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::GameServer;
using tarmac::test::RunnerProcess;
using tarmac::test::Has;

// Runs the game with a save in `dir` and `server` as its game server. Two calls with the same
// `dir` share a save, so tests that need a fresh player pass a new one.
RunnerProcess::Result Tarmac(const tarmac::test::TempDir& dir, const GameServer& server, std::vector<std::string> args,
                             const std::string& input = "") {
  std::vector<std::string> all{"--save", dir.File("save"), "--seed", "7", "--set", "gameServer=" + server.url()};
  all.insert(all.end(), args.begin(), args.end());
  // A full race takes far longer than a menu script, hence the long time limit.
  auto result = RunnerProcess::Run(all, input, {}, 240.0);
  // A timeout is reported without ending the test, so the caller's own checks still run on the
  // partial output.
  EXPECT_FALSE(result.timedOut) << result.output;
  return result;
}

/// A slow opponent's drive down the first map's straight.
std::string SlowRecord() {
  game::MultiplayerData record;
  record.username = "slowpoke";
  // The samples advance 0.6 each along z, so the last one is at 0.6 * 1999 = 1199.4, short of the
  // 1400 the race is run over.
  for (int i = 0; i < 2000; ++i) record.AddSample({0.0f, 0.0f, 0.6f * static_cast<float>(i)});
  return record.ToJson();
}

TEST(RaceAutoplay, AFreshSaveRacesTheStoredOpponentFromTheGarageAndUploadsItsDrive) {
  GameServer server;
  // The record has to be on the server before the game starts, since the search finds no opponent
  // for a map without one.
  server.StoreRecord(0, SlowRecord());
  tarmac::test::TempDir dir;
  auto r = Tarmac(dir, server, {"autoplay", "--race", "0", "--seconds", "120"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "racing slowpoke on Map0 over 1400 for a bet of 1,000")) << r.output;
  EXPECT_TRUE(Has(r.output, "won the race")) << r.output;
  EXPECT_TRUE(Has(r.output, "back in the garage")) << r.output;
  EXPECT_FALSE(Has(r.output, "error:")) << r.output;
  // The own drive replaced the opponent's on the server.
  const auto stored = server.Record(0);
  ASSERT_TRUE(stored);
  auto record = game::MultiplayerData::FromJson(*stored);
  ASSERT_TRUE(record);
  EXPECT_NE(record->username, "slowpoke");
  // The opponent's record ends at 1199.4, so a last sample beyond 1390 can only come from a drive
  // that went on to the finish.
  EXPECT_GT(record->Sample(record->sampleCount() - 1).z, 1390.0f);
}

TEST(RaceAutoplay, NoServerMeansNoOpponentAndNoRace) {
  GameServer server;
  tarmac::test::TempDir dir;
  // No record stored for the map: the search shows its error text and nothing loads.
  auto r = Tarmac(dir, server, {"autoplay", "--race", "0"});
  EXPECT_NE(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "error: no opponent was found: ERROR. PLEASE, CHECK YOUR INTERNET CONNECTION.")) << r.output;
}

TEST(RaceAutoplay, BadRaceOptionsAreRefused) {
  GameServer server;
  // The first cases fail on the options themselves. Card 7 lies within 0 to 99 and passes that
  // check, so it is refused only by the race screen.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"autoplay", "--race", "first"}, "--race needs a map card number from 0 to 99, not \"first\""},
      {{"autoplay", "--race", "-1"}, "--race needs a map card number from 0 to 99"},
      {{"autoplay", "--race", "0", "--lesson", "Terrain1:0"}, "--race cannot be used with --lesson or --career"},
      {{"play", "--race", "0"}, "--race belongs to autoplay"},
      {{"autoplay", "--race", "7"}, "error: the race screen has no map card 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    // Each case gets its own folder, so nothing one run saves can change the next.
    tarmac::test::TempDir dir;
    auto r = Tarmac(dir, server, c.args);
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Has(r.output, c.error)) << r.output;
  }
}


// Another player's name and the server's reply are outside text: they reach the terminal with
// their control characters escaped, so they can neither drive the terminal nor forge a line.
TEST(RaceAutoplay, HostileNamesAndRepliesArePrintedEscaped) {
  GameServer server;
  // Reads the slow record back to keep its samples and change only the name.
  game::MultiplayerData record = *game::MultiplayerData::FromJson(SlowRecord());
  // A hex escape in a literal takes in every hex digit after it, so the character following each
  // one here must not be a digit or a letter from a to f.
  record.username = "\x1b[2J\x1b]0;owned\x07slowpoke\nerror: forged runner line\r";
  server.StoreRecord(0, record.ToJson());
  // The text before the x's is 8 bytes, which makes 408 in all. A cut at 200 leaves 200 - 8 = 192
  // x's, so the limit counts the raw bytes and not the longer escaped form.
  server.ReplyToUploads("OK\x1b[31m\n" + std::string(400, 'x'));
  tarmac::test::TempDir dir;
  auto r = Tarmac(dir, server, {"autoplay", "--race", "0", "--seconds", "120"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find('\r'), std::string::npos) << r.output;
  // The words themselves may appear inside the escaped name; what must not happen is that they
  // begin a line.
  EXPECT_FALSE(Has(r.output, "\nerror: forged")) << r.output;
  EXPECT_TRUE(Has(r.output, "racing \\x1b[2J\\x1b]0;owned\\x07slowpoke\\nerror: forged runner line\\r on Map0")) << r.output;
  // The reply is logged cut to 200 bytes.
  EXPECT_TRUE(Has(r.output, "Received: OK\\x1b[31m\\n" + std::string(192, 'x') + "... (408 bytes)\n")) << r.output;
}


// Counts the uploads of a record among all requests the server has seen. Searches and settings
// requests lack the POST method or the add action and are left out.
int Uploads(const GameServer& server) {
  int uploads = 0;
  for (const auto& request : server.requests())
    if (request.method == "POST" && Has(request.target, "action=add")) ++uploads;
  return uploads;
}

/// The player's own drive replaced the opponent's on the server.
void ExpectTheOwnDriveStored(const GameServer& server) {
  // The assertions leave only this helper when they fail, and the calling test goes on.
  const auto stored = server.Record(0);
  ASSERT_TRUE(stored);
  const auto record = game::MultiplayerData::FromJson(*stored);
  ASSERT_TRUE(record);
  EXPECT_NE(record->username, "slowpoke");
}

TEST(FramePacer, SleepsOffTheLeadSinceTheRequestButNeverMoreThanAFrame) {
  using namespace std::chrono;
  // A frame is about 16.7 ms, so the 10 ms lead below stays under the limit while the lead of 36 -
  // 1 = 35 s is cut to it.
  const double frame = 1.0 / 60.0;
  const struct {
    double game;
    milliseconds wall;
    double expected;
  } cases[] = {
      {0.010, 0ms, 0.010},   // a little ahead: the lead
      {36.0, 1000ms, frame}, // far ahead (a long drive): one frame, not 35 s at once
      {0.5, 900ms, 0.0},     // behind the wall clock: no sleep
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    const double slept = duration<double>(app::FramePacer::SleepFor(c.game, c.wall, frame)).count();
    EXPECT_NEAR(slept, c.expected, 1e-6);
  }
}

TEST(SlowServer, ALaunchAndARaceAgainstAServerThatAnswersIn500msTakeEveryReply) {
  GameServer server;
  // The fields are separated by <->, and the last one is the link that the MORE GAMES button must
  // open.
  server.SetAppSettings("0<->1<->0<->0<->https://more.example/slow");
  server.StoreRecord(0, SlowRecord());
  server.DelayEveryReply(0.5);

  // The launch waits for the remote settings: the garage's more-games button opens their link.
  tarmac::test::TempDir first;
  auto launch = Tarmac(first, server, {"play"}, "wait 3\ntap \"MORE GAMES\"\n");
  EXPECT_EQ(launch.exitCode, 0) << launch.output;
  EXPECT_TRUE(Has(launch.output, "Open URL: https://more.example/slow")) << launch.output;
  EXPECT_FALSE(Has(launch.output, "no answer within 10 s")) << launch.output;

  tarmac::test::TempDir dir;
  auto r = Tarmac(dir, server, {"autoplay", "--race", "0", "--seconds", "120"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(Has(r.output, "no answer within 10 s")) << r.output;
  EXPECT_TRUE(Has(r.output, "racing slowpoke on Map0")) << r.output;
  EXPECT_TRUE(Has(r.output, "back in the garage")) << r.output;
  // Exactly one upload: a slow reply must neither lose the record nor cause it to be sent twice.
  EXPECT_EQ(Uploads(server), 1) << r.output;
  ExpectTheOwnDriveStored(server);
}

TEST(SlowServer, OneLongDriveAcrossTheFinishStillUploadsTheRecord) {
  GameServer server;
  server.StoreRecord(0, SlowRecord());
  tarmac::test::TempDir dir;
  // The finish is crossed in the middle of a single drive command and the script ends soon after,
  // so the upload has to get through without any further wait.
  const std::string script =
      "wait 3\n"
      "tap RACE\n"
      "wait 2\n"
      "tap \"MAP 1\"\n"
      "wait 5\n"
      "state\n"
      "drive 1 0 40\n"
      "state\n";
  auto r = Tarmac(dir, server, {"play"}, script);
  EXPECT_TRUE(Has(r.output, "scene: Map0")) << r.output;
  EXPECT_EQ(Uploads(server), 1) << r.output;
  ExpectTheOwnDriveStored(server);
}

// While the opponent is searched, the search panel covers the race screen: BACK takes no tap and
// only the panel's CLOSE ends the search, after which no race loads behind the player's back.
TEST(RaceScreenE2E, TheOpponentSearchIsLeftOnlyByItsOwnClose) {
  GameServer server;
  server.StoreRecord(0, SlowRecord());
  // The reply is held back so that the search is still open while the script taps BACK and CLOSE.
  // The later wait of 6 s outlasts the 4 s delay, so a reply that still started a race would show
  // up in the output.
  server.DelayReads(0, 4.0);
  tarmac::test::TempDir dir;
  const std::string script =
      "wait 3\n"
      "tap RACE\n"
      "wait 2\n"
      "tap \"MAP 1\"\n"
      "screen\n"
      "tap BACK\n"
      "tap CLOSE\n"
      "wait 6\n"
      "state\n"
      "tap BACK\n"
      "wait 3\n"
      "state\n";
  auto r = Tarmac(dir, server, {"play"}, script);
  EXPECT_TRUE(Has(r.output, "button \"BACK\" Canvas/Panels/MapSelection/Back (covered)")) << r.output;
  EXPECT_TRUE(Has(r.output, "the tap on Canvas/Panels/MapSelection/Back did not reach it: it is covered by "
                            "Canvas/Panels/MapSelection/OpponentSearch")) << r.output;
  EXPECT_TRUE(Has(r.output, "tapped Canvas/Panels/MapSelection/OpponentSearch/Close")) << r.output;
  // This is the second BACK, which gets through because CLOSE has removed the panel covering it.
  EXPECT_TRUE(Has(r.output, "tapped Canvas/Panels/MapSelection/Back")) << r.output;
  EXPECT_TRUE(Has(r.output, "panel: 0 MainMenu")) << r.output;
  EXPECT_FALSE(Has(r.output, "loaded scene Map0")) << r.output;
  EXPECT_FALSE(Has(r.output, "Deduct multiplayer money bet")) << r.output;
}

}  // namespace
