/*
 * Runs the race screen and the recorder against a local server and checks both ends: what the
 * server received and what the screen made of the reply. A click on a race card sends a read for
 * that card's map. A usable record ends up in GamePlayData::multiplayerData and the map's name in
 * loads, while an unusable reply shows the error text instead. Replies arrive some frames after
 * the click, so the tests run frames with RunUntil until the awaited effect shows, and only then
 * check the rest.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/ServerAppSettings.h"
#include "game/driving/MultiplayerRecord.h"
#include "tests/game/driving/RaceScreenFixture.h"

namespace {

using game::GamePlayData;
using tarmac::test::GameServer;

/// The race screen and the recorder against the test game server over real HTTP.
class RaceExchange : public ::testing::Test, public tarmac::test::RaceScreenFixture {
 protected:
  static constexpr const char* kError = "ERROR. PLEASE, CHECK YOUR INTERNET CONNECTION.";
  void SetUp() override {
    game::SaveSystem::UnlockWorld(1, false);
    UseServer(server);
  }
  // A member of the derived class, so it is destroyed before the RaceScreenFixture base is.
  GameServer server;
};

TEST_F(RaceExchange, AnUploadedRecordIsDownloadedByTheNextRaceOfItsMap) {
  // The space and the ampersand must be escaped in the form body: a bare ampersand would end the
  // username field early.
  game::SaveSystem::SetUsername("ann & bo");
  game::GamePlayData::terrain = 1;
  auto& recorder = t.engine().CreateObject("Car").AddComponent<game::MultiplayerRecord>();
  t.Frames(1);
  engine::LogCapture log;
  // No race map runs here, so the test raises the event itself and then calls the physics step by
  // hand, with z going from 0.1 to 1.5.
  game::EventManager::Trigger("StartRecording");
  for (int step = 1; step <= 15; ++step) {
    recorder.transform().SetPosition({0.25f, 0.0f, 0.1f * static_cast<float>(step)});
    recorder.OnPhysicsStep();
  }
  game::EventManager::Trigger("StopRecording");
  // The log line comes with the server's reply, so the server's state is read only after the
  // upload has got there.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("Received: "); }));
  EXPECT_EQ(log.Count("Received: OK"), 1);
  const std::string json = recorder.multiplayerData->ToJson();
  ASSERT_EQ(server.Record(1), json);
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/ios/multiplayer_tq.php?action=add");
  EXPECT_EQ(requests[0].body, "content=" + engine::Http::Escape(json) +
                                  "&username=ann%20%26%20bo&map=1&vehicle=0&version=2.0%20beta");

  Card("Race", 1).Click();
  ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }));
  EXPECT_EQ(loads, std::vector<std::string>{"Map1"});
  ASSERT_TRUE(GamePlayData::multiplayerData);
  EXPECT_EQ(GamePlayData::multiplayerData->ToJson(), json);
  // The earlier list is a copy from before the click, so it has to be fetched again to contain the
  // read.
  requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].target, "/ios/multiplayer_tq.php?action=read&map=1&version=2.0%20beta");
}

TEST_F(RaceExchange, ARecordLoadsTheMapWhateverTheReplyStatus) {
  for (int status : {200, 500}) {
    SCOPED_TRACE(status);
    // Without clearing both, the wait below would end at once in the second round, and the first
    // round's record could pass for the new one.
    loads.clear();
    GamePlayData::multiplayerData.reset();
    server.ReplyToReads(status, Record(4).ToJson());
    Card("Race", 1).Click();
    ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }));
    EXPECT_EQ(loads, std::vector<std::string>{"Map1"});
    EXPECT_EQ(infoAtLoad, "OPPONENT FOUND, LOADING GAMEPLAY.");
    EXPECT_TRUE(loadingAtLoad);
    ASSERT_TRUE(GamePlayData::multiplayerData);
    EXPECT_EQ(GamePlayData::multiplayerData->ToJson(), Record(4).ToJson());
    t.engine().LoadSceneNow("Screens");
    t.Frames(1);
    UseServer(server);
  }
}

TEST_F(RaceExchange, ARepliedTextThatIsNoUsableRecordShowsTheErrorAndLoadsNothing) {
  // Three x and z values but only two y values.
  game::MultiplayerData unequal = Record(3);
  unequal.positionY.pop_back();
  struct Row {
    const char* what;
    int status;
    std::string body;
  };
  // 1e39 is above the largest float, about 3.4e38, while 3e38 still fits, so that row is refused
  // for where its positions lie and not for overflowing. The last body is 1 MiB of letters plus 15
  // characters around them, just over the limit.
  const Row rows[] = {
      {"no record stored", 404, ""},
      {"an empty body", 200, ""},
      {"not JSON", 200, "no opponent"},
      {"one sample", 200, Record(1).ToJson()},
      {"lists of different lengths", 200, unequal.ToJson()},
      {"a number beyond float", 200, R"({"positionX":[1,2],"positionY":[1,2],"positionZ":[1,1e39]})"},
      {"positions beyond the map", 200, R"({"positionX":[3e38,-3e38],"positionY":[1,2],"positionZ":[-3e38,3e38]})"},
      {"over 1 MiB", 200, R"({"username":")" + std::string(1024 * 1024, 'a') + "\"}"},
  };
  // Shared pointers compare by identity, so even an equal copy put in its place would fail the
  // check below.
  auto kept = std::make_shared<game::MultiplayerData>(Record(2));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GamePlayData::multiplayerData = kept;
    // Overwrites the error left by the previous row, which would otherwise end the wait before
    // this row's reply.
    Find("Race/OpponentSearch/Info").GetComponent<engine::Text>()->text = "SEARCHING";
    server.ReplyToReads(row.status, row.body);
    Card("Race", 1).Click();
    ASSERT_TRUE(RunUntil([&] { return info() != "SEARCHING"; }));
    EXPECT_EQ(info(), kError);
    EXPECT_TRUE(searchPanel().activeSelf());
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(GamePlayData::multiplayerData, kept) << "a failed search leaves the record it found before";
  }
  // Gives a load that comes late a few frames to show up.
  t.Frames(3);
  EXPECT_TRUE(loads.empty());

  // No server at all.
  engine::Settings::Set("gameServer", "http://127.0.0.1:" + std::to_string(tarmac::test::LocalHttpServer::ClosedPort()));
  Find("Race/OpponentSearch/Info").GetComponent<engine::Text>()->text = "SEARCHING";
  Card("Race", 1).Click();
  ASSERT_TRUE(RunUntil([&] { return info() != "SEARCHING"; }));
  EXPECT_EQ(info(), kError);
  EXPECT_TRUE(loads.empty());
}

TEST_F(RaceExchange, OnlyTheSearchOfTheLastClickedOpenCardCanLoadAMap) {
  server.StoreRecord(1, Record(5).ToJson());
  // Holds back the replies for map 1, so that the closing and the second click below fall between
  // request and reply.
  server.DelayReads(1, 0.3);

  // Closed while the slow reply is on its way.
  Card("Race", 1).Click();
  ASSERT_TRUE(RunUntil([&] { return server.requests().size() == 1; }));
  canvas().ClickClose();
  EXPECT_FALSE(searchPanel().activeSelf());
  ASSERT_TRUE(RunUntil([&] { return server.answered() == 1; }));
  // The condition is never true, so this just runs to its limit, giving the reply time to be
  // handled before its absence of effect is checked.
  RunUntil([] { return false; }, 30);
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(GamePlayData::multiplayerData);

  // Another card clicked while the slow reply is on its way: map 0 has no record.
  Card("Race", 1).Click();
  ASSERT_TRUE(RunUntil([&] { return server.requests().size() == 2; }));
  Card("Race", 0).Click();
  // One reply from the closed search, the late one for map 1 and the one for map 0 make three.
  ASSERT_TRUE(RunUntil([&] { return server.answered() == 3; }));
  RunUntil([] { return false; }, 30);
  EXPECT_EQ(info(), kError) << "the answer for map 0";
  EXPECT_EQ(canvas().mapIndex, 0);
  EXPECT_TRUE(loads.empty()) << "the record for map 1 arrived too late to count";
  EXPECT_FALSE(GamePlayData::multiplayerData);
}

TEST_F(RaceExchange, TheSameServerAnswersTheRemoteSettings) {
  using game::ServerAppSettings;
  // Static values outlive a test: a fetch made earlier would satisfy the wait below. They are
  // reset again at the end for the tests that follow.
  ServerAppSettings::ResetStatics();
  server.SetAppSettings("1<->2<->0<->skip<->https://more.example/games");
  t.engine().CreateObject("Splash").AddComponent<ServerAppSettings>();
  ASSERT_TRUE(RunUntil([] { return ServerAppSettings::fetchedFromServer; }));
  EXPECT_EQ(ServerAppSettings::showDoubleReward, 0);
  EXPECT_EQ(ServerAppSettings::moreGamesLink, "https://more.example/games");
  ASSERT_EQ(server.requests().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // that leaves the id open.
  EXPECT_EQ(server.requests()[0].target.rfind("/ios/app.php?id=", 0), 0u);
  ServerAppSettings::ResetStatics();
}

}  // namespace
