/*
 * Runs AdsController in a test engine and judges it by the static load and show counters of
 * InterstitialAd, the stored preferences and its own public fields. The fixture resets those
 * counters and sets a known unit id; MakeAds then adds the component and runs the frame in which
 * the first request is made. After that the tests move frames or game seconds on, because replies,
 * closes and retries arrive with time. The ad, settings, time scale and screen state is static, so
 * it has to be put back after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/packages/InterstitialAd.h"
#include "engine/packages/SampleAdUnits.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "game/rewards/AdsController.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::InterstitialAd;
using game::AdsController;
using game::BannerPosition;
using game::BannerSize;

class AdsControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InterstitialAd::Reset();
    InterstitialAd::SetFill(true);
    // Settings are shared by the whole process, so the value found here is kept and written back
    // in TearDown.
    saved_ = engine::Settings::Get(AdsController::kInterstitialSetting);
    engine::Settings::Set(AdsController::kInterstitialSetting, "unit/interstitial");
  }
  void TearDown() override {
    InterstitialAd::Reset();
    engine::Settings::Set(AdsController::kInterstitialSetting, saved_);
    // Left at 0.001, the time scale would stretch the waits of whichever test runs next; a changed
    // screen height would likewise alter its banner sizes.
    engine::Time::SetTimeScale(1.0f);
    engine::Screen::Reset();
  }

  /// The client on an object of its own, started (one frame run).
  AdsController& MakeAds(bool testMode = false) {
    auto& ads = t.engine().CreateObject("AdsController").AddComponent<AdsController>();
    // Has to be set before the frame below runs, since the unit ids are chosen during start-up.
    ads.testMode = testMode;
    t.Frames(1);
    return ads;
  }
  // The marker tells a key that was never written from one that holds text.
  std::string Stored(const char* key) { return t.prefs().HasKey(key) ? t.prefs().GetString(key) : "(absent)"; }

  tarmac::test::TestEngine t;

 private:
  std::string saved_;
};

// An input of nullopt leaves its key unwritten before start-up; the two After fields are what the
// preferences must hold once the first frame has run.
struct StartCase {
  const char* name;
  std::optional<std::string> status;
  std::optional<std::string> enabled;
  const char* statusAfter;
  const char* enabledAfter;
  bool requests;
};

class AdsControllerStart : public AdsControllerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AdsControllerStart, SwitchesAdsOnOnceAndRequestsOnlyWhenEnabled) {
  const StartCase& c = GetParam();
  if (c.status) t.prefs().SetString(AdsController::kStatusKey, *c.status);
  if (c.enabled) t.prefs().SetString(AdsController::kEnabledKey, *c.enabled);
  auto& ads = MakeAds();
  EXPECT_EQ(Stored(AdsController::kStatusKey), c.statusAfter);
  EXPECT_EQ(Stored(AdsController::kEnabledKey), c.enabledAfter);
  // The request goes out within the single frame that MakeAds runs, so the counter can be read
  // before any further frame.
  EXPECT_EQ(InterstitialAd::loadCount(), c.requests ? 1 : 0);
  t.Frames(1);
  EXPECT_EQ(ads.IsInterstitialLoaded(), c.requests);
  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialAd::showCount(), c.requests ? 1 : 0);
}

// Only a status of Yes protects the stored choice. Disabled has it, so its No survives and nothing
// is loaded or shown; StatusNotSet lacks it, so the same No is overwritten with Yes and one
// request goes out.
INSTANTIATE_TEST_SUITE_P(
    StoredStatus, AdsControllerStart,
    ::testing::Values(StartCase{"FirstStart", std::nullopt, std::nullopt, "Yes", "Yes", true},
                      StartCase{"Enabled", "Yes", "Yes", "Yes", "Yes", true},
                      StartCase{"Disabled", "Yes", "No", "Yes", "No", false},
                      StartCase{"StatusNotSet", "", "No", "Yes", "Yes", true}),
    tarmac::test::CaseName());

TEST_F(AdsControllerTest, OneInterstitialIsKeptLoadedAndAClosedOneIsReplacedAtOnce) {
  auto& ads = MakeAds();
  ASSERT_NE(ads.interstitial, nullptr);
  EXPECT_EQ(ads.interstitial->unitId(), "unit/interstitial");
  EXPECT_EQ(ads.interstitial->lastRequest().testDevices, std::vector<std::string>{"SIMULATOR"});
  ASSERT_TRUE(ads.IsInterstitialLoaded());
  int loadedEvents = 0;
  // Added once the first ad is ready, so the single event counted below belongs to the
  // replacement.
  ads.OnInterstitialAdLoaded.AddListener([&loadedEvents] { ++loadedEvents; });

  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialAd::showCount(), 1);
  t.Frames(3);
  EXPECT_EQ(InterstitialAd::loadCount(), 2) << "the close requests the next one";
  EXPECT_TRUE(ads.IsInterstitialLoaded());
  EXPECT_EQ(loadedEvents, 1);

  // Disabling stores the choice and also drops the replacement that was already loaded. The show
  // after it therefore changes nothing: the counters stay at 1 show and 2 loads.
  ads.DisableAds();
  EXPECT_EQ(t.prefs().GetString(AdsController::kEnabledKey), "No");
  EXPECT_FALSE(ads.IsInterstitialLoaded());
  ads.ShowInterstitial();
  t.Frames(3);
  EXPECT_EQ(InterstitialAd::showCount(), 1);
  EXPECT_EQ(InterstitialAd::loadCount(), 2);
}

// Requests fall at about 0, 30 and 60 game seconds. The checks stand on either side of them: one
// load at 29.5 s, two at 30.5 s, three at 60.5 s.
TEST_F(AdsControllerTest, AFailedLoadIsTriedAgainEveryThirtyGameSecondsWithoutEnd) {
  InterstitialAd::SetFill(false);
  auto& ads = MakeAds();
  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialAd::showCount(), 0) << "nothing to show while none has loaded";
  t.Seconds(29.5);
  EXPECT_EQ(InterstitialAd::loadCount(), 1);
  t.Seconds(1.0);
  EXPECT_EQ(InterstitialAd::loadCount(), 2);
  t.Seconds(30.0);
  EXPECT_EQ(InterstitialAd::loadCount(), 3);
  // A modal dialog's time scale stretches the wait: a minute of real time is 0.06 s of game time.
  engine::Time::SetTimeScale(0.001f);
  t.Seconds(60.0);
  EXPECT_EQ(InterstitialAd::loadCount(), 3);
  engine::Time::SetTimeScale(1.0f);
  InterstitialAd::SetFill(true);
  // The clock stands near 60.56 game seconds and the next retry is due near 90, so 30.5 s more
  // covers exactly one attempt. With fill back on, that attempt loads.
  t.Seconds(30.5);
  EXPECT_EQ(InterstitialAd::loadCount(), 4);
  EXPECT_TRUE(ads.IsInterstitialLoaded());
}

TEST_F(AdsControllerTest, ABlankUnitIdFailsAndIsRetriedLikeAnyFailure) {
  engine::Settings::Set(AdsController::kInterstitialSetting, "");
  auto& ads = MakeAds();
  // Fill is on from SetUp, so the failure comes from the unit id alone. The 31 s hold the first
  // attempt and one retry.
  t.Seconds(31.0);
  EXPECT_EQ(InterstitialAd::loadCount(), 2);
  EXPECT_FALSE(ads.IsInterstitialLoaded());
}

TEST_F(AdsControllerTest, TestModeUsesTheClientsSampleUnits) {
  auto& ads = MakeAds(true);
  EXPECT_EQ(ads.androidInterstitialId, engine::SampleAdUnits::kInterstitial);
  EXPECT_EQ(ads.androidBannerId, engine::SampleAdUnits::kBanner);
  EXPECT_EQ(ads.androidRewarededId, engine::SampleAdUnits::kRewarded);
  ASSERT_NE(ads.interstitial, nullptr);
  // The ad built at start-up carries the sample id, not the unit id that SetUp stored in the
  // settings.
  EXPECT_EQ(ads.interstitial->unitId(), engine::SampleAdUnits::kInterstitial);
}

TEST_F(AdsControllerTest, TheFirstClientLivesForTheProcessAndLaterCopiesRemoveThemselves) {
  auto& first = MakeAds();
  t.engine().LoadEmptyScene("Next");
  auto& copy = t.engine().CreateObject("AdsController").AddComponent<AdsController>();
  // Taken before the frame that destroys the copy: the Ref then reads as empty, whereas the plain
  // reference must not be used any more.
  engine::Ref<engine::SceneObject> copyObject = &copy.gameObject();
  t.Frames(1);
  EXPECT_EQ(AdsController::instance.get(), &first);
  EXPECT_FALSE(copyObject);
  EXPECT_EQ(InterstitialAd::loadCount(), 1) << "the copy requests nothing";
  t.Frames(1);
  EXPECT_TRUE(first.IsInterstitialLoaded()) << "the survivor's ad events still arrive";
}

TEST_F(AdsControllerTest, SizesAndPositionsOfTheInertBannerPath) {
  // Values outside the enum, such as 7 and -1, fall back to Bottom.
  const std::pair<BannerPosition, BannerPosition> positions[] = {{BannerPosition::Top, BannerPosition::Top},
                                                                 {BannerPosition::Center, BannerPosition::Center},
                                                                 {static_cast<BannerPosition>(7), BannerPosition::Bottom},
                                                                 {static_cast<BannerPosition>(-1), BannerPosition::Bottom}};
  for (const auto& [in, out] : positions) EXPECT_EQ(AdsController::GetAdPosition(in), out) << static_cast<int>(in);

  struct SizeCase {
    BannerSize size;
    int screenHeight;
    int width;
    int height;
  };
  // A smart banner is 32 high up to a screen height of 400, 50 from 401 to 720 and 90 from 721;
  // the pairs 400/401 and 720/721 pin both edges. The other sizes are fixed, so Banner stays 320
  // by 50 even at 400.
  const SizeCase sizes[] = {{BannerSize::SmartBanner, 400, 1920, 32}, {BannerSize::SmartBanner, 401, 1920, 50},
                            {BannerSize::SmartBanner, 720, 1920, 50}, {BannerSize::SmartBanner, 721, 1920, 90},
                            {BannerSize::Banner, 400, 320, 50},       {BannerSize::MediumRectangle, 1080, 300, 250},
                            {BannerSize::IABBanner, 1080, 468, 60},   {BannerSize::Leaderboard, 1080, 728, 90}};
  auto& ads = MakeAds();
  for (const SizeCase& c : sizes) {
    // The height is read again on each call, so one component can serve every case.
    engine::Screen::height = c.screenHeight;
    ads.bannerSize = c.size;
    EXPECT_EQ(ads.GetBannerWidth(), c.width) << static_cast<int>(c.size) << " at " << c.screenHeight;
    EXPECT_EQ(ads.GetBannerHeight(), c.height) << static_cast<int>(c.size) << " at " << c.screenHeight;
  }
  engine::Screen::Reset();
  // A size outside the enum falls back to the smart banner.
  EXPECT_EQ(AdsController::GetAdSize(static_cast<BannerSize>(9)), engine::AdSize::SmartBanner());
}

}  // namespace
