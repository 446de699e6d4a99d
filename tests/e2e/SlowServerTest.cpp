/*
 * These tests check that the game keeps working when its server is slow or when a single command
 * covers a long stretch of play. One feeds the frame pacer plain numbers; the others run the whole
 * game against a local server that holds a slow opponent's record. The player should beat that
 * record, and the new one must reach the server exactly once. The opponent's username serves as
 * the marker: if it is still stored afterwards, the upload did not replace it.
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
using tarmac::test::Has;
using tarmac::test::RunnerProcess;

/// A slow opponent's drive down the first map's straight.
std::string SlowRecord() {
  game::MultiplayerData record;
  record.username = "slowpoke";
  // The samples run straight along the third axis, 0.6 apart, from 0 to 0.6 * 1999 = 1199.4.
  for (int i = 0; i < 2000; ++i) record.AddSample({0.0f, 0.0f, 0.6f * static_cast<float>(i)});
  return record.ToJson();
}

RunnerProcess::Result Tarmac(const tarmac::test::TempDir& dir, const GameServer& server, std::vector<std::string> args,
                             const std::string& input = "") {
  // The shared options go before the command and its own arguments. Calls with the same directory
  // share one save, so a test that wants a fresh player needs another TempDir.
  std::vector<std::string> all{"--save", dir.File("save"), "--seed", "7", "--set", "gameServer=" + server.url()};
  all.insert(all.end(), args.begin(), args.end());
  auto result = RunnerProcess::Run(all, input, {}, 240.0);
  EXPECT_FALSE(result.timedOut) << result.output;
  return result;
}

int Uploads(const GameServer& server) {
  int uploads = 0;
  // Only record uploads count; the game's other requests are ignored.
  for (const auto& request : server.requests())
    if (request.method == "POST" && Has(request.target, "action=add")) ++uploads;
  return uploads;
}

TEST(FramePacer, SleepsOffTheLeadSinceTheRequestButNeverMoreThanAFrame) {
  using namespace std::chrono;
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
  // The expected sleep is game time minus wall time, held between 0 and one frame. The rows give
  // 0.010 - 0 = 0.010, then 36 - 1 = 35 cut to 1/60, then 0.5 - 0.9 = -0.4 raised to 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    const double slept = duration<double>(app::FramePacer::SleepFor(c.game, c.wall, frame)).count();
    EXPECT_NEAR(slept, c.expected, 1e-6);
  }
}

TEST(SlowServer, ALaunchAndARaceAgainstAServerThatAnswersIn500msTakeEveryReply) {
  GameServer server;
  server.SetAppSettings("0<->1<->0<->0<->https://more.example/slow");
  // The record is stored under map 0, the one that --race 0 drives below.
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
  EXPECT_EQ(Uploads(server), 1) << r.output;
  const auto stored = server.Record(0);
  // The ASSERTs guard the dereferences that follow, as both the stored text and the parsed record
  // may be missing.
  ASSERT_TRUE(stored);
  const auto record = game::MultiplayerData::FromJson(*stored);
  ASSERT_TRUE(record);
  EXPECT_NE(record->username, "slowpoke");
}

TEST(SlowServer, OneLongDriveAcrossTheFinishStillUploadsTheRecord) {
  GameServer server;
  server.StoreRecord(0, SlowRecord());
  tarmac::test::TempDir dir;
  // One drive command holds the throttle for 40 seconds, through the finish and beyond it. The
  // script has no later wait, so the upload has to come from within that drive or the steps right
  // after it.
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
  const auto stored = server.Record(0);
  ASSERT_TRUE(stored);
  const auto record = game::MultiplayerData::FromJson(*stored);
  ASSERT_TRUE(record);
  EXPECT_NE(record->username, "slowpoke");
}

}  // namespace
