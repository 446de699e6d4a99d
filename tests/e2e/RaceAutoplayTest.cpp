#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/driving/MultiplayerData.h"
#include "tests/support/GameServer.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::GameServer;
using tarmac::test::RunnerProcess;
using tarmac::test::Has;

RunnerProcess::Result Tarmac(const tarmac::test::TempDir& dir, const GameServer& server, std::vector<std::string> args) {
  std::vector<std::string> all{"--save", dir.File("save"), "--set", "gameServer=" + server.url()};
  all.insert(all.end(), args.begin(), args.end());
  auto result = RunnerProcess::Run(all, "", {}, 180.0);
  EXPECT_FALSE(result.timedOut) << result.output;
  return result;
}

/// A slow opponent's drive down the first map's straight.
std::string SlowRecord() {
  game::MultiplayerData record;
  record.username = "slowpoke";
  for (int i = 0; i < 2000; ++i) record.AddSample({0.0f, 0.0f, 0.6f * static_cast<float>(i)});
  return record.ToJson();
}

TEST(RaceAutoplay, AFreshSaveRacesTheStoredOpponentFromTheGarageAndUploadsItsDrive) {
  GameServer server;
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
    tarmac::test::TempDir dir;
    auto r = Tarmac(dir, server, c.args);
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Has(r.output, c.error)) << r.output;
  }
}

}  // namespace
