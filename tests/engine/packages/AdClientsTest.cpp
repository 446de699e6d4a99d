/*
 * Exercises the rewarded video client, the interstitial and the banner against a test engine whose
 * frames advance only when a test asks, so each test can look at the state between a call and the
 * frame that delivers its result. Rewarded results come back through a callback tied to an owner
 * component, interstitial ones through event listeners that write into a text list. The rewarded
 * client, the interstitial counters and fill, and the settings are static and outlive a test, so
 * the fixture resets them. A test first fixes the outcome, then loads or shows, then steps frames
 * and compares what was recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/BannerView.h"
#include "engine/packages/InterstitialAd.h"
#include "engine/packages/RewardBasedVideoAd.h"
#include "engine/packages/RewardedVideoClient.h"
#include "engine/packages/SampleAdUnits.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::InterstitialAd;
using engine::RewardedVideoClient;
using engine::ShowResult;

/// The component that asks for ads in these tests.
class AdsTestOwner : public engine::Component {
  TARMAC_COMPONENT(AdsTestOwner)
};
TARMAC_REGISTER_COMPONENT(AdsTestOwner, engine::Component)

class AdClientsTest : public ::testing::Test {
 protected:
  // The owner is made through t, so t has to be declared before owner: members are initialised in
  // declaration order. The static clients are reset here too, which lets a test start clean even
  // if code outside this fixture used them before.
  AdClientsTest() : owner(t.engine().CreateObject("Ads").AddComponent<AdsTestOwner>()) {
    RewardedVideoClient::Reset();
    InterstitialAd::Reset();
  }
  // This body runs before the members are destroyed, so the static clients are reset while the
  // engine still exists. The settings are cleared last, so that outcomes, readiness and fill set
  // by one test do not reach the next.
  ~AdClientsTest() override {
    RewardedVideoClient::Reset();
    InterstitialAd::Reset();
    engine::Settings::Reset();
  }
  /// Shows a rewarded video and records its results.
  void ShowVideo() {
    // The callback is paired with the address of its owner, which lets the client drop the result
    // if that component is gone by the time of delivery. The lambda writes into the fixture, so
    // pending results may only be delivered while the fixture lives.
    RewardedVideoClient::Show("rewardedVideo", {&owner, [this](ShowResult r) { results.push_back(r); }});
  }

  tarmac::test::TestEngine t;
  AdsTestOwner& owner;
  std::vector<ShowResult> results;
};

TEST_F(AdClientsTest, RewardedResultArrivesAfterTheCallWithTheConfiguredOutcome) {
  struct Case {
    const char* setting;  // nullptr: set by the test hook instead
    ShowResult hook;
    ShowResult expected;
  };
  // In the first three rows the setting decides and the hook column is not read. In the last two
  // the setting is null and the hook decides: row four calls SetOutcome(Skipped) and expects
  // Skipped.
  const Case cases[] = {{"", ShowResult::Finished, ShowResult::Finished},
                        {"skipped", ShowResult::Finished, ShowResult::Skipped},
                        {"failed", ShowResult::Finished, ShowResult::Failed},
                        {nullptr, ShowResult::Skipped, ShowResult::Skipped},
                        {nullptr, ShowResult::Failed, ShowResult::Failed}};
  for (const Case& c : cases) {
    // The client is static, so a hook set for one row would otherwise carry over to the next.
    // After the reset it has to be initialised again, or IsReady below would be false.
    RewardedVideoClient::Reset();
    RewardedVideoClient::Initialize("1234567", false);
    if (c.setting) engine::Settings::Set("rewardedVideoOutcome", c.setting);
    else RewardedVideoClient::SetOutcome(c.hook);
    results.clear();
    ASSERT_TRUE(RewardedVideoClient::IsReady());
    ShowVideo();
    EXPECT_TRUE(results.empty()) << "delivered inside Show";
    t.Frames(1);
    // This has to be an ASSERT, because results[0] on an empty vector would be undefined
    // behaviour. It also catches a result delivered twice.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.expected) << (c.setting ? c.setting : "hook");
  }
  EXPECT_EQ(RewardedVideoClient::gameId(), "1234567");
}

TEST_F(AdClientsTest, RewardedWithoutAVideoReadyFailsLaterAndShowsNothing) {
  // The capture starts before the first ShowVideo, since that call writes the message checked
  // further down.
  engine::LogCapture log;
  ShowVideo();  // not initialised
  EXPECT_FALSE(RewardedVideoClient::IsReady());
  RewardedVideoClient::Initialize("1234567", false);
  // An initialised client can still have no video. This second cause of failure is tested apart
  // from the missing initialisation above.
  engine::Settings::Set("rewardedVideoReady", "false");
  EXPECT_FALSE(RewardedVideoClient::IsReady());
  ShowVideo();
  EXPECT_TRUE(results.empty());
  t.Frames(1);
  // One failure comes from the call before initialisation and one from the call without a video.
  // Both waited for the same frame, so a refused request still gets its answer, and gets it late
  // like a normal one.
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Failed}));
  EXPECT_TRUE(RewardedVideoClient::shownPlacements().empty());
  EXPECT_TRUE(log.Contains("before the client was initialised"));
  RewardedVideoClient::SetReady(true);  // the hook wins over the setting
  EXPECT_TRUE(RewardedVideoClient::IsReady());
}

TEST_F(AdClientsTest, RewardedResultForADestroyedOwnerIsDropped) {
  RewardedVideoClient::Initialize("1234567", false);
  ShowVideo();
  // Destroys the owner between the show and the frame that would deliver. The placement still
  // counts as shown and only the callback is dropped. Nothing after this line may use the owner
  // reference.
  engine::Destroy(&owner.gameObject());
  t.Frames(2);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(RewardedVideoClient::shownPlacements(), std::vector<std::string>{"rewardedVideo"});
}

/// Records an interstitial's events as text.
struct AdEvents {
  std::vector<std::string> seen;
  // The listeners capture this, so the AdEvents object must stay at its address for as long as the
  // ad can still raise events.
  void Listen(InterstitialAd& ad) {
    ad.OnAdLoaded.AddListener([this] { seen.push_back("loaded"); });
    ad.OnAdFailedToLoad.AddListener([this](std::string why) { seen.push_back("failed: " + why); });
    ad.OnAdOpening.AddListener([this] { seen.push_back("opening"); });
    ad.OnAdClosed.AddListener([this] { seen.push_back("closed"); });
  }
};

TEST_F(AdClientsTest, InterstitialLoadsShowsAndClosesInLaterFrames) {
  InterstitialAd ad(&owner, "unit-1");
  AdEvents events;
  // The load has begun before anyone listens. That works only because the result waits for a later
  // frame; an event raised inside LoadAd would be lost here.
  ad.LoadAd(engine::AdRequest().AddTestDevice("SIMULATOR"));
  events.Listen(ad);  // subscribed after the load started, as callers do
  EXPECT_FALSE(ad.IsLoaded());
  EXPECT_TRUE(events.seen.empty());
  t.Frames(1);
  EXPECT_EQ(events.seen, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad.IsLoaded());
  EXPECT_EQ(ad.lastRequest().testDevices, std::vector<std::string>{"SIMULATOR"});
  ad.Show();
  EXPECT_EQ(events.seen.size(), 1u);
  EXPECT_FALSE(ad.IsLoaded());  // shown once
  t.Frames(2);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_EQ(InterstitialAd::showCount(), 1);
  engine::LogCapture log;
  // The ad was used up by the first Show, so this one is refused: the count stays at 1 and a
  // message is logged instead.
  ad.Show();
  t.Frames(2);
  EXPECT_EQ(InterstitialAd::showCount(), 1);
  EXPECT_TRUE(log.Contains("before it has loaded"));
}

TEST_F(AdClientsTest, InterstitialLoadFailsWithoutFillOrUnitId) {
  struct Case {
    const char* unit;
    bool setting;  // fill decided by the setting (else by the hook)
    std::string expected;
  };
  const Case cases[] = {{"unit-1", true, "failed: no fill"},
                        {"unit-1", false, "failed: no fill"},
                        {"", false, "failed: invalid ad unit id"},
                        {engine::SampleAdUnits::kInterstitial, false, "loaded"}};
  for (const Case& c : cases) {
    InterstitialAd::Reset();
    engine::Settings::Reset();
    // Fill comes from the setting or from the hook, and the hook grants it only to the sample
    // unit. Row three therefore also runs without fill, yet expects the unit id message, so the id
    // is judged before the fill.
    if (c.setting) engine::Settings::Set("interstitialFill", "0");
    else InterstitialAd::SetFill(std::string(c.unit) == engine::SampleAdUnits::kInterstitial);
    InterstitialAd ad(&owner, c.unit);
    AdEvents events;
    events.Listen(ad);
    ad.LoadAd({});
    t.Frames(1);
    EXPECT_EQ(events.seen, std::vector<std::string>{c.expected}) << c.unit;
  }
}

TEST_F(AdClientsTest, DestroyedInterstitialHearsNothingAndAHandlerMayFreeIt) {
  auto ad = std::make_shared<InterstitialAd>(&owner, "unit-1");
  AdEvents events;
  events.Listen(*ad);
  ad->LoadAd({});
  // The load is still pending here. Destroying the ad must cancel it, so even two frames later
  // there is no event and the ad is not loaded.
  ad->Destroy();
  t.Frames(2);
  EXPECT_TRUE(events.seen.empty());
  EXPECT_FALSE(ad->IsLoaded());

  // The usual cycle: on closed, drop the ad and request a new one.
  ad = std::make_shared<InterstitialAd>(&owner, "unit-1");
  int closed = 0;
  // Assigning to ad drops the test's reference to the interstitial that is just raising this
  // event, so raising an event has to survive the ad being released by its own listener. The new
  // ad gets no listener, which is why closed stays at 1.
  ad->OnAdClosed.AddListener([&] {
    ++closed;
    ad = std::make_shared<InterstitialAd>(&owner, "unit-2");
    ad->LoadAd({});
  });
  ad->LoadAd({});
  t.Frames(1);
  ad->Show();
  // The frames cover the opening, the closing and then the load of the replacement requested in
  // the closed handler.
  t.Frames(3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ad->unitId(), "unit-2");
  EXPECT_TRUE(ad->IsLoaded());
  // The three loads are the one that was destroyed, the one that was shown and the replacement. A
  // cancelled load still counts.
  EXPECT_EQ(InterstitialAd::loadCount(), 3);
}

TEST(InertAdPathsTest, BannersOnlyShowUntilDestroyedAndTheClientVideoNeverLoads) {
  engine::BannerView banner("unit-b", engine::AdSize::SmartBanner(), 1);
  banner.Show();
  EXPECT_TRUE(banner.isShown());
  banner.Destroy();
  // A destroyed banner ignores Show, so isShown stays false and does not go back to true.
  banner.Show();
  EXPECT_FALSE(banner.isShown());
  EXPECT_FALSE(engine::RewardBasedVideoAd::Instance().IsLoaded());
}

}  // namespace
