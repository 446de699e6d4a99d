/*
 * Runs the rewarded video flow against a scripted video client: a click starts a video, a later
 * frame delivers its outcome, and the outcome pays the player, opens a dialog or raises events.
 * Each test of the fixture gets its own engine, a scene built from kScene and a known balance of
 * money, gold and experience. The client's readiness and outcome are set before the click, and
 * frames must run after it, since nothing is paid inside the click. The last test covers the
 * separate interstitial hook.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/packages/RewardedVideoClient.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/core/Dialogs.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::RewardedVideoClient;
using engine::ShowResult;
using game::EventManager;
using game::RewardedVideoAds;
using game::SaveSystem;

/// A result screen in small: the dialogs with the outcome texts, the video service and the hook.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Systems", "components": [
      { "type": "Dialogs", "dialogCanvas": "@DialogCanvas", "dialog": "@DialogCanvas/Dialog",
        "text": "@DialogCanvas/Dialog#Text", "customizeDialog": "@DialogCanvas/Customize",
        "customizeText": "@DialogCanvas/Customize#Text", "rateDialog": "@DialogCanvas/Rate",
        "rateNoDialog": "@DialogCanvas/RateNo", "loadingGame": "@Loading",
        "content": ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                    "watched", "failed", "skipped", "none ready"] },
      { "type": "RewardedVideoAds" }, { "type": "AdsManager" } ] },
  { "name": "DialogCanvas", "children": [
      { "name": "Dialog", "components": [ { "type": "Text" } ] },
      { "name": "Customize", "components": [ { "type": "Text" } ] },
      { "name": "Rate" }, { "name": "RateNo" } ] },
  { "name": "Loading" } ] })";

/// Counts an event while it lives and notes the money stored at each call.
struct EventProbe {
  std::string name;
  int count = 0;
  // -1 means that no call has come yet, which keeps it apart from a balance of 0. A later call
  // overwrites the value.
  int moneySeen = -1;
  void Hit() {
    ++count;
    moneySeen = SaveSystem::GetCurrentMoney();
  }
  // The parameter has been moved from by now, so the subscription uses the member. It registers
  // this object's address, so a probe must stay where it is while it listens; the destructor
  // passes the same object and method to take the entry out.
  explicit EventProbe(std::string n) : name(std::move(n)) { EventManager::StartListening(name, {this, &EventProbe::Hit}); }
  ~EventProbe() { EventManager::StopListening(name, {this, &EventProbe::Hit}); }
};

class RewardedVideoAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RewardedVideoClient::Reset();
    // Stored before the scene loads, so that the RewardedVideoAds in it can start the client with
    // this identifier.
    engine::Settings::Set(RewardedVideoAds::kGameIdSetting, "1234567");
    auto previous = engine::SceneManager::loader();
    engine::SceneManager::SetLoader([](const std::string& name, int index) {
      return engine::SceneLoader::LoadText(kScene, name, index, "Result.json");
    });
    const bool loaded = t.engine().LoadSceneNow("Result");
    // Put back before the check, since a failing ASSERT_TRUE leaves SetUp at once.
    engine::SceneManager::SetLoader(previous);
    ASSERT_TRUE(loaded);
    t.Frames(1);
    ads = RewardedVideoAds::instance.get();
    // A fatal failure in SetUp keeps the test body from running, so the tests use ads without
    // checking it again.
    ASSERT_NE(ads, nullptr);
    // The tests count from these balances: a watched coin doubling of 300, for example, must end
    // at 1000 + 300 = 1300.
    SaveSystem::AddMoney(1000, true);
    SaveSystem::AddGold(40, true);
    SaveSystem::AddXP(70, true);
  }
  void TearDown() override {
    // Client and settings are static state that outlives the engine member, so they are cleared
    // for the next test.
    RewardedVideoClient::Reset();
    engine::Settings::Reset();
  }

  static engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
  /// The message dialog's text while it is shown, else "".
  static std::string ShownDialog() {
    // A hidden dialog keeps its last text, so reading it without this check would report an old
    // message. The canvas is a root object in kScene, so the two own flags together decide whether
    // the panel is visible.
    if (!Find("DialogCanvas")->activeSelf() || !Find("DialogCanvas/Dialog")->activeSelf()) return "";
    return Find("DialogCanvas/Dialog")->GetComponent<engine::Text>()->text;
  }

  tarmac::test::TestEngine t;
  RewardedVideoAds* ads = nullptr;
};

TEST_F(RewardedVideoAdsTest, TheClientStartsWithTheGamesIdentifierAndTestModeOff) {
  EXPECT_TRUE(RewardedVideoClient::isInitialized());
  EXPECT_EQ(RewardedVideoClient::gameId(), "1234567");
  EXPECT_FALSE(RewardedVideoClient::testMode());
}

// The amounts are changes against the balances just before the click, not totals. The last two
// numbers say how often the events of those names fire.
struct OutcomeCase {
  const char* name;
  std::function<void(RewardedVideoAds&)> click;
  bool ready;
  ShowResult outcome;
  const char* dialog;
  int money, gold, xp;
  int doubleCoins, rewardDoubled;
};

TEST_F(RewardedVideoAdsTest, EachOutcomePaysAndTellsWhatItsKindCallsFor) {
  auto garage = [](RewardedVideoAds& a) { a.ClickWatchVideo(); };
  auto coins = [](RewardedVideoAds& a) { a.ClickDoubleCoins(300); };
  // The garage video pays a fixed 150 and shows a dialog for every outcome. A doubling pays the
  // amount passed in and shows a dialog only when no video is ready. DoubleCoins belongs to coins
  // alone, while RewardDoubled follows each watched doubling, even one of 0 coins that pays
  // nothing.
  const OutcomeCase cases[] = {
      {"garage watched", garage, true, ShowResult::Finished, "watched", 150, 0, 0, 0, 0},
      {"garage skipped", garage, true, ShowResult::Skipped, "skipped", 0, 0, 0, 0, 0},
      {"garage failed", garage, true, ShowResult::Failed, "failed", 0, 0, 0, 0, 0},
      {"garage none ready", garage, false, ShowResult::Finished, "none ready", 0, 0, 0, 0, 0},
      {"coins watched", coins, true, ShowResult::Finished, "", 300, 0, 0, 1, 1},
      {"coins skipped", coins, true, ShowResult::Skipped, "", 0, 0, 0, 0, 0},
      {"coins failed", coins, true, ShowResult::Failed, "", 0, 0, 0, 0, 0},
      {"coins none ready", coins, false, ShowResult::Finished, "none ready", 0, 0, 0, 0, 0},
      {"coins of nothing watched", [](RewardedVideoAds& a) { a.ClickDoubleCoins(0); }, true, ShowResult::Finished, "", 0,
       0, 0, 1, 1},
      {"gold watched", [](RewardedVideoAds& a) { a.ClickDoubleGold(5); }, true, ShowResult::Finished, "", 0, 5, 0, 0, 1},
      {"gold skipped", [](RewardedVideoAds& a) { a.ClickDoubleGold(5); }, true, ShowResult::Skipped, "", 0, 0, 0, 0, 0},
      {"experience watched", [](RewardedVideoAds& a) { a.ClickDoubleXP(7); }, true, ShowResult::Finished, "", 0, 0, 7, 0,
       1},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene, so a dialog left open by the previous case would be read as this
    // one's.
    game::Dialogs::instance->HideDialog();
    RewardedVideoClient::SetReady(c.ready);
    RewardedVideoClient::SetOutcome(c.outcome);
    // Balances and the list of shown placements carry over from case to case: after the first case
    // the money is already 1150. Each check therefore works on differences.
    const int money = SaveSystem::GetCurrentMoney(), gold = SaveSystem::GetCurrentGold(), xp = SaveSystem::GetCurrentXP();
    const std::size_t shown = RewardedVideoClient::shownPlacements().size();
    // Built inside the loop, so each case starts counting at 0 and unsubscribes before the next
    // begins.
    EventProbe doubleCoins("DoubleCoins"), rewardDoubled("RewardDoubled");

    c.click(*ads);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), money) << "nothing is paid inside the click";
    t.Frames(2);

    // In kScene's content list "watched", "failed", "skipped" and "none ready" sit at indices 11
    // to 14, so the text tells which dialog number was shown.
    EXPECT_EQ(ShownDialog(), c.dialog);
    EXPECT_EQ(SaveSystem::GetCurrentMoney() - money, c.money);
    EXPECT_EQ(SaveSystem::GetCurrentGold() - gold, c.gold);
    EXPECT_EQ(SaveSystem::GetCurrentXP() - xp, c.xp);
    EXPECT_EQ(doubleCoins.count, c.doubleCoins);
    EXPECT_EQ(rewardDoubled.count, c.rewardDoubled);
    EXPECT_EQ(RewardedVideoClient::shownPlacements().size() - shown, c.ready ? 1u : 0u);
    if (c.ready) {
      EXPECT_EQ(RewardedVideoClient::shownPlacements().back(), "rewardedVideo");
    }
    // The flag must be down after every outcome and also when no video was ready; otherwise the
    // next case's click would be ignored.
    EXPECT_FALSE(ads->videoShowing());
  }
}

TEST_F(RewardedVideoAdsTest, AWatchedDoublingRaisesDoubleCoinsBeforePayingAndRewardDoubledAfter) {
  // There is no SetReady here: after the Reset in SetUp the client is ready by default, as the
  // payment below shows.
  RewardedVideoClient::SetOutcome(ShowResult::Finished);
  EventProbe doubleCoins("DoubleCoins"), rewardDoubled("RewardDoubled"), refresh("RefreshCoins");
  ads->ClickDoubleCoins(300);
  t.Frames(2);
  EXPECT_EQ(doubleCoins.moneySeen, 1000) << "a listener reading the store still sees the old amount";
  EXPECT_EQ(rewardDoubled.moneySeen, 1300) << "the double button goes away once the money is in";
  EXPECT_EQ(refresh.count, 1);
}

TEST_F(RewardedVideoAdsTest, ASecondClickWhileAVideoIsOnScreenIsIgnoredSoTheRewardDoublesOnce) {
  RewardedVideoClient::SetOutcome(ShowResult::Finished);
  EventProbe rewardDoubled("RewardDoubled");
  ads->ClickDoubleCoins(300);
  {
    // Captures just the two extra clicks. Both log the same line whatever their kind, hence a
    // count of 2.
    engine::LogCapture log;
    ads->ClickDoubleCoins(300);
    ads->ClickWatchVideo();
    EXPECT_EQ(log.Count("Rewarded video: one is on screen already; the click is ignored"), 2);
  }
  // The ignored garage click must not overwrite the type, or the running video would pay the
  // garage's 150 instead of the 300 coins.
  EXPECT_EQ(ads->adType, game::RewardedType::DoubleCoins);
  t.Frames(3);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 1300);
  EXPECT_EQ(rewardDoubled.count, 1);
  EXPECT_EQ(RewardedVideoClient::shownPlacements().size(), 1u);

  ads->ClickWatchVideo();  // the next video after the outcome is a new one
  t.Frames(2);
  // 1300 from the doubling plus the garage's fixed 150.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 1450);
  EXPECT_EQ(ShownDialog(), "watched");
}

TEST_F(RewardedVideoAdsTest, ASecondOutcomeForOneVideoPaysNothing) {
  RewardedVideoClient::SetOutcome(ShowResult::Finished);
  EventProbe doubleCoins("DoubleCoins");
  ads->ClickDoubleCoins(300);
  t.Frames(2);
  ASSERT_EQ(SaveSystem::GetCurrentMoney(), 1300);
  engine::LogCapture log;
  // Calls the handler directly, as if the client reported twice. The first outcome used up the
  // video, so the money stays at 1300 and DoubleCoins at one call.
  ads->HandleShowResult(ShowResult::Finished);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 1300);
  EXPECT_EQ(doubleCoins.count, 1);
  EXPECT_TRUE(log.Contains("a further outcome of the same video is ignored"));
}

TEST_F(RewardedVideoAdsTest, TheInterstitialHookReturnsAtOnceAndOnlyNotesTheTime) {
  const auto start = std::chrono::system_clock::now();
  // With the clock fixed no time passes between calls, so the 90 seconds below can be compared
  // exactly.
  engine::Clock::SetFixed(start);
  auto* hook = game::AdsManager::instance.get();
  ASSERT_NE(hook, nullptr);
  // A hook that paused or waited would show as a changed time scale or as an extra routine or
  // timer, so all three are noted before the call.
  const float scale = engine::Time::timeScale();
  const auto routines = t.engine().routineCount();
  const auto timers = t.engine().timerCount();

  hook->ShowInterstitial();
  const auto first = hook->elapsed;
  // The first value depends on when the hook began to measure, so only its sign is checked; the
  // second is compared with it.
  EXPECT_GE(first.count(), 0);
  EXPECT_EQ(engine::Time::timeScale(), scale) << "the game is not paused";
  EXPECT_EQ(t.engine().routineCount(), routines);
  EXPECT_EQ(t.engine().timerCount(), timers);

  engine::Clock::SetFixed(start + std::chrono::seconds(90));
  hook->ShowInterstitial();
  EXPECT_EQ(hook->elapsed - first, std::chrono::seconds(90)) << "measured from the hook's first use";
  // The fixed clock is not among the things TearDown resets, so it is released here.
  engine::Clock::Reset();
}

}  // namespace
