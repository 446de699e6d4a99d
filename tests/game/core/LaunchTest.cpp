/*
 * Drives the launch from the splash scene to the garage frame by frame and checks what the
 * different server replies leave behind. The fixture installs a scene loader that builds the
 * splash in code and counts garage loads, while Serve puts a canned reply on a local server and
 * points the gameServer setting at it. ServerAppSettings keeps its results in statics that outlive
 * a scene, so a launch that must fetch afresh has to be preceded by ResetStatics. The last test
 * leaves the fixture out and runs the real content with a transport that records requests.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/content/Project.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FakeHttpTransport.h"
#include "engine/platform/Http.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "game/core/SaveSystem.h"
#include "game/core/ServerAppSettings.h"
#include "game/core/SplashGate.h"
#include "game/core/SplashLoad.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestEngine.h"

namespace {

using game::ServerAppSettings;
using tarmac::test::LocalHttpServer;

/// The launch from a splash scene built in code to a counted "Garage", with the real HTTP
/// transport and a real server on 127.0.0.1 (started by each test that needs one).
class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null transport selects the real one, which is needed to reach the local server; TearDown
    // installs a FakeHttpTransport again for the tests that follow.
    engine::Http::SetTransport(nullptr);
    ServerAppSettings::ResetStatics();
    engine::Screen::Reset();
    // The loader and the three settings are read before they are replaced below, so that TearDown
    // can restore them. The new loader captures this, so it must not stay installed once the
    // fixture is gone.
    savedLoader_ = engine::SceneManager::loader();
    for (const char* name : {"gameServer", "applicationId", "version"}) saved_.push_back({name, engine::Settings::Get(name)});
    engine::Settings::Set("applicationId", "com.tarmac.game");
    engine::Settings::Set("version", "1.0");
    engine::SceneManager::SetLoader([this](const std::string& name, int index) -> std::unique_ptr<engine::Scene> {
      if (name == "Garage") {
        // Counted before the failure check, so an attempt that returns null is counted too.
        ++garageLoads_;
        if (!garageLoads) return nullptr;
        return std::make_unique<engine::Scene>(name, index);
      }
      return BuildSplash(index);
    });
  }
  void TearDown() override {
    engine::SceneManager::SetLoader(savedLoader_);
    for (const auto& [name, value] : saved_) engine::Settings::Set(name, value);
    engine::Http::SetTransport(std::make_unique<engine::FakeHttpTransport>());
    ServerAppSettings::ResetStatics();
  }

  /// The splash scene of the build: its three components on one object.
  static std::unique_ptr<engine::Scene> BuildSplash(int index) {
    auto scene = std::make_unique<engine::Scene>("Splash", index);
    auto object = std::make_unique<engine::SceneObject>("Splash");
    auto& load = object->AddComponent<game::SplashLoad>();
    object->AddComponent<game::ServerAppSettings>();
    // The gate keeps the address of the SplashLoad on its own object. Moving the unique_ptr into
    // the scene hands over ownership without moving the object itself.
    object->AddComponent<game::SplashGate>().splashLoad = &load;
    scene->Add(std::move(object));
    return scene;
  }

  /// Serves `body` with `status` for the settings path, recording each request's target.
  void Serve(LocalHttpServer& server, int status, std::string body) {
    // The handler outlives this call and runs on a server thread, so it copies status and body and
    // takes mutex_ before it touches targets_. It also uses the fixture, which is why the server
    // has to be a local of the test body and end first.
    server.server().Get("/ios/app.php", [this, status, body](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        targets_.push_back(req.target);
      }
      res.status = status;
      res.set_header("Connection", "close");  // no idle connection keeps the server's stop waiting
      res.set_content(body, status == 200 && body.rfind("<html>", 0) == 0 ? "text/html" : "text/plain");
    });
    server.Start();
    engine::Settings::Set("gameServer", server.Url(""));
  }

  /// Runs frames paced a little in real time (so replies can arrive) until the garage is the
  /// active scene; false after `maxFrames`.
  bool RunToGarage(int maxFrames = 900) {
    // The scene is checked before each frame and once more after the last, so maxFrames is the
    // exact number of frames allowed: RunToGarage(2) still succeeds when the second frame brings
    // in the garage.
    for (int i = 0; i < maxFrames; ++i) {
      if (engine::SceneManager::activeSceneName() == "Garage") return true;
      t_.engine().Frame(engine::Engine::kDefaultFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return engine::SceneManager::activeSceneName() == "Garage";
  }

  int requests() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(targets_.size());
  }

  tarmac::test::TestEngine t_;
  int garageLoads_ = 0;
  /// False: loading "Garage" fails and the splash scene stays.
  bool garageLoads = true;
  std::mutex mutex_;
  std::vector<std::string> targets_;

 private:
  engine::SceneManager::Loader savedLoader_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(LaunchTest, RequestPathAndQueryAreEncoded) {
  // Both values hold characters that would change the request if sent raw: the & would start a new
  // query parameter. Expected are %20 for the space, %26 for & and %2F for the slash.
  engine::Settings::Set("applicationId", "com.tarmac.game beta&x");
  engine::Settings::Set("version", "1.0/rc 2");
  LocalHttpServer server;
  Serve(server, 200, "0<->1<->1");
  ASSERT_TRUE(t_.engine().LoadSceneNow("Splash"));
  ASSERT_TRUE(RunToGarage());
  ASSERT_EQ(requests(), 1);
  EXPECT_EQ(targets_[0], "/ios/app.php?id=com.tarmac.game%20beta%26x&v=1.0%2Frc%202&os=android");
  EXPECT_EQ(engine::Screen::sleepTimeout, engine::Screen::kNeverSleep);
}

TEST_F(LaunchTest, RepliesAreAppliedAndTheGarageLoadsOnTheNextFrame) {
  struct Row {
    const char* what;
    int status;
    // Fields are separated by "<->": the third goes to showDoubleReward, the fourth to skipType,
    // the fifth to moreGamesLink. A missing field leaves its setting alone, a sixth is ignored, a
    // third field that is not a number gives 0, and blanks and line ends around the link are
    // trimmed.
    std::string body;
    int showDoubleReward;
    std::string skipType;
    std::string moreGamesLink;
    // True for every 200 reply, even the empty body and the HTML page, which change no setting.
    // Only the 500 row is false, and there firstRun stays set.
    bool parsed;
  };
  // Before each fetch the settings hold values a reply can be seen to keep.
  const Row rows[] = {
      {"five fields", 200, "0<->1<->0<->0<->https://more.example/games?a=1", 0, "0", "https://more.example/games?a=1", true},
      {"three fields", 200, "1<->1<->1", 1, "kept", "kept-link", true},
      {"an empty body", 200, "", 7, "kept", "kept-link", true},
      {"a third field that is not a number", 200, "1<->2<->many<->s<->l", 0, "s", "l", true},
      {"fields 1 and 2 that are not numbers", 200, "x<->y<->3<->s", 3, "s", "kept-link", true},
      {"more than five fields", 200, "1<->1<->2<->a<->b<->c", 2, "a", "b", true},
      {"a link with a line end", 200, "0<->1<->1<->0<->  https://more.example/g \r\n", 1, "0", "https://more.example/g", true},
      {"an HTML page", 200, "<html><body>Moved</body></html>", 7, "kept", "kept-link", true},
      {"a server error", 500, "0<->0<->0<->0<->x", 7, "kept", "kept-link", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The reset has to come before the three marker values, since it puts the defaults back.
    // Without it the previous row's cleared firstRun would keep this row from fetching.
    ServerAppSettings::ResetStatics();
    ServerAppSettings::showDoubleReward = 7;
    ServerAppSettings::skipType = "kept";
    ServerAppSettings::moreGamesLink = "kept-link";
    garageLoads_ = 0;
    LocalHttpServer server;
    Serve(server, row.status, row.body);
    ASSERT_TRUE(t_.engine().LoadSceneNow("Splash"));
    // Frame by frame until the fetch has ended; the garage comes with the frame after.
    int frames = 0;
    // The loop stops on the very frame that ends the fetch, which lets the checks below tell that
    // frame (still "Splash") from the next one ("Garage").
    while (!ServerAppSettings::fetchedFromServer && frames++ < 900) {
      t_.engine().Frame(engine::Engine::kDefaultFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ServerAppSettings::fetchedFromServer);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Splash");
    t_.engine().Frame(engine::Engine::kDefaultFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
    EXPECT_EQ(garageLoads_, 1);
    EXPECT_EQ(ServerAppSettings::showDoubleReward, row.showDoubleReward);
    EXPECT_EQ(ServerAppSettings::skipType, row.skipType);
    EXPECT_EQ(ServerAppSettings::moreGamesLink, row.moreGamesLink);
    EXPECT_EQ(ServerAppSettings::firstRun, !row.parsed);
    targets_.clear();
  }
  // ResetStatics does not touch the saved run counter, so the nine rows add up to nine runs, the
  // failed fetch included.
  EXPECT_EQ(game::SaveSystem::GetNumberOfRuns(), static_cast<int>(std::size(rows)));
}

TEST_F(LaunchTest, ConnectionRefusedAndNoServerGoOnAtOnce) {
  // A refused connection and an empty server setting must look the same to the player: no waiting,
  // default settings, and firstRun still set.
  for (const std::string& server : {"http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()), std::string()}) {
    SCOPED_TRACE(server);
    ServerAppSettings::ResetStatics();
    engine::Settings::Set("gameServer", server);
    // Created anew in each pass, so the count of one below is per launch.
    engine::LogCapture log;
    ASSERT_TRUE(t_.engine().LoadSceneNow("Splash"));
    ASSERT_TRUE(RunToGarage(60));
    EXPECT_TRUE(log.Contains("Remote settings not fetched"));
    EXPECT_EQ(log.Count("Load Garage now?"), 1);
    EXPECT_TRUE(ServerAppSettings::firstRun) << "a failed fetch is tried again on a later visit";
    EXPECT_EQ(ServerAppSettings::showDoubleReward, 1);
  }
}

TEST_F(LaunchTest, AServerThatNeverAnswersIsGivenUpAfterTenSecondsOfGameTime) {
  LocalHttpServer server;
  std::atomic<int> calls{0};
  server.server().Get("/ios/app.php", [&](const httplib::Request&, httplib::Response& res) {
    ++calls;
    // The handler sleeps far longer than the game waits, so the fetch can only end by the game's
    // own limit.
    server.SleepInHandler(60.0);
    res.set_content("0<->0<->0", "text/plain");
  });
  server.Start();
  engine::Settings::Set("gameServer", server.Url(""));
  ASSERT_TRUE(t_.engine().LoadSceneNow("Splash"));
  const float start = engine::Time::time();
  // Negative means the fetch has not ended yet; if it never does within 900 frames, the check for
  // more than 10 fails.
  float endedAt = -1.0f;
  for (int i = 0; i < 900 && endedAt < 0; ++i) {
    // No sleep between frames here, unlike RunToGarage: the limit is counted in game time, so the
    // ten seconds pass without a real wait.
    t_.engine().Frame(engine::Engine::kDefaultFrame);
    if (ServerAppSettings::fetchedFromServer) endedAt = engine::Time::time() - start;
  }
  EXPECT_GT(endedAt, 10.0f);
  EXPECT_LT(endedAt, 10.1f);
  // Frames run far faster than real time here, so the request may be given up before the
  // server has even seen it; it is never sent twice.
  EXPECT_LE(calls.load(), 1);
  // Two frames are enough because the garage follows on the frame after the fetch ends.
  ASSERT_TRUE(RunToGarage(2));
  EXPECT_EQ(ServerAppSettings::showDoubleReward, 1);
  EXPECT_TRUE(ServerAppSettings::firstRun);
}

TEST_F(LaunchTest, TheGarageIsRequestedOnceHoweverManyFramesPass) {
  garageLoads = false;  // the garage cannot load, so the splash scene and its gate stay
  engine::Settings::Set("gameServer", "");
  engine::LogCapture log;
  ASSERT_TRUE(t_.engine().LoadSceneNow("Splash"));
  // With no server the fetch ends early, so nearly all of these frames pass with the gate already
  // open; a gate that asked again on each frame would show in garageLoads_ and in the log count.
  t_.Frames(120);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Splash");
  EXPECT_EQ(garageLoads_, 1);
  EXPECT_EQ(log.Count("Load Garage now?"), 1);
  EXPECT_EQ(game::SaveSystem::GetNumberOfRuns(), 1);
}

TEST_F(LaunchTest, ASecondVisitAfterAParsedReplyFetchesNothing) {
  LocalHttpServer server;
  Serve(server, 200, "0<->0<->0<->skip<->link");
  ASSERT_TRUE(t_.engine().LoadSceneNow("Splash"));
  ASSERT_TRUE(RunToGarage());
  // No ResetStatics between the visits: the parsed reply has cleared firstRun, and that is what
  // stops a second request.
  ASSERT_TRUE(t_.engine().LoadSceneNow("Splash"));
  ASSERT_TRUE(RunToGarage(3)) << "the ended fetch lets the gate through on the first frame";
  // Extra frames give a late second request or garage load time to show up in the counts. The run
  // counter still rises, as it counts splash visits, not fetches.
  t_.Frames(30);
  EXPECT_EQ(requests(), 1);
  EXPECT_EQ(garageLoads_, 2);
  EXPECT_EQ(game::SaveSystem::GetNumberOfRuns(), 2);
  EXPECT_EQ(ServerAppSettings::moreGamesLink, "link");
}

// The build as shipped: its first scene is the splash scene, and with no game server set the
// launch reaches the garage at once.
TEST(LaunchContent, TheBuildStartsAtTheSplashAndReachesTheGarage) {
  tarmac::test::TestEngine t;
  ServerAppSettings::ResetStatics();
  ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
  const auto& scenes = engine::SceneManager::buildScenes();
  // Has to be an ASSERT, because scenes[0] on an empty list would be undefined behaviour.
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes[0], "Splash");
  engine::LogCapture log;
  ASSERT_TRUE(t.engine().LoadSceneNow(scenes[0]));
  EXPECT_TRUE(t.engine().RunUntil([] { return engine::SceneManager::activeSceneName() == "Garage"; }, 1.0));
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 1);
  EXPECT_EQ(log.Count("Load Garage now?"), 1);
  EXPECT_EQ(game::SaveSystem::GetNumberOfRuns(), 1);
  EXPECT_TRUE(log.Contains("Remote settings not fetched")) << "no server is set in the shipped settings";
  // With an empty server setting the launch does not even try a request, rather than trying one
  // that fails.
  EXPECT_TRUE(t.http().requests().empty());
  // This test has no fixture to clean up after it, so it drops the loaded project, its settings
  // and the statics itself.
  engine::Project::Reset();
  engine::Settings::Reset();
  ServerAppSettings::ResetStatics();
}

}  // namespace
