/*
 * Runs a cycle of loading, showing and reloading interstitials, driven by the client's events.
 * OnCreate claims the single instance and reads the unit ids, which OnStart may replace with
 * sample ones before it requests the first ad. From then on a close requests the next ad, and a
 * failed load starts a delayed routine that does the same. Whether ads are enabled is kept in
 * Preferences, so the choice outlives the process. The rewarded-video methods keep their own state
 * and take no part in this cycle.
 */
#include "game/rewards/AdsController.h"

#include <exception>
#include <utility>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/WaitSeconds.h"
#include "engine/packages/AdRequest.h"
#include "engine/packages/SampleAdUnits.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(AdsController, engine::Component)

void AdsController::Describe(engine::ClassBuilder<AdsController>& c) {
  c.Field("testMode", &AdsController::testMode)
      .Method("RequestInterstitial", &AdsController::RequestInterstitial)
      .Method("ShowInterstitial", &AdsController::ShowInterstitial)
      .Method("DisableAds", &AdsController::DisableAds);
}

void AdsController::OnCreate() {
  // A copy that loses the claim stops here, so it is neither made persistent nor given unit ids.
  if (!ClaimInstance(instance, *this)) return;
  gameObject().MarkPersistent();
  androidBannerId = engine::Settings::Get(kBannerSetting);
  androidInterstitialId = engine::Settings::Get(kInterstitialSetting);
  androidRewarededId = engine::Settings::Get(kRewardedSetting);
}

void AdsController::OnStart() {
  engine::Preferences& prefs = engine::Preferences::Current();
  // The status key records that the default was already written. Later starts skip this block, so
  // a "No" stored by DisableAds is not turned back into "Yes".
  if (prefs.GetString(kStatusKey) != "Yes") {
    prefs.SetString(kStatusKey, "Yes");
    prefs.SetString(kEnabledKey, "Yes");
  }
  // Must come before the request below, which passes androidInterstitialId to the new ad.
  if (testMode) {
    androidBannerId = engine::SampleAdUnits::kBanner;
    androidInterstitialId = engine::SampleAdUnits::kInterstitial;
    androidRewarededId = engine::SampleAdUnits::kRewarded;
  }
  if (AdsEnabled()) RequestInterstitial();
}

bool AdsController::AdsEnabled() { return engine::Preferences::Current().GetString(kEnabledKey) == "Yes"; }

void AdsController::RequestInterstitial() {
  try {
    // The previous ad is destroyed and set aside first; assigning over it directly would free it,
    // perhaps while its own closed event is still running.
    RetireInterstitial();
    interstitial = std::make_unique<engine::InterstitialAd>(engine::Ref<engine::Component>(this), androidInterstitialId);
    engine::AdRequest request;
    request.AddTestDevice(kTestDevice);
    interstitial->LoadAd(request);
    // The client never answers inside LoadAd, so subscribing after it hears the result.
    interstitial->OnAdFailedToLoad.AddListener([this](const std::string& reason) { HandleOnInterstitialAdFailedToLoad(reason); });
    interstitial->OnAdLoaded.AddListener([this] { HandleOnInterstitialAdLoaded(); });
    interstitial->OnAdClosed.AddListener([this] { HandleOnInterstitialAdClosed(); });
  } catch (const std::exception&) {
    // The client's errors are not the player's business; the next event starts a new cycle.
  }
}

void AdsController::RetireInterstitial() {
  if (!interstitial) return;
  interstitial->Destroy();
  // Moving the ad here frees the one retired before it. When ad A closes, A is parked and B is
  // made; when B closes, B takes the place and A is freed. With no current ad the method returns
  // early and the parked one stays.
  retired_ = std::move(interstitial);
}

void AdsController::ShowInterstitial() {
  // The flag is read at each call, so a change in Preferences takes effect without a restart.
  if (AdsEnabled() && IsInterstitialLoaded()) interstitial->Show();
}

bool AdsController::IsInterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }

void AdsController::DisableAds() {
  engine::Preferences::Current().SetString(kEnabledKey, "No");
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
  RetireInterstitial();
}

void AdsController::HandleOnInterstitialAdLoaded() {
  // Listeners added in code and stored bindings are counted separately; either one is enough to
  // raise the signal.
  if (OnInterstitialAdLoaded.listenerCount() > 0 || !OnInterstitialAdLoaded.bindings.empty()) OnInterstitialAdLoaded.Invoke();
}

void AdsController::HandleOnInterstitialAdFailedToLoad(const std::string& reason) {
  engine::Log::Debug("Interstitial ad did not load (" + reason + "); trying again in 30 s");
  try {
    // The wait runs in a routine, so the handler returns to the client at once. If that request
    // fails to load too, the same handler starts another wait.
    StartRoutine(RetryInterstitial());
  } catch (const std::exception&) {
    // Without the retry the cycle waits for the next start.
  }
}

void AdsController::HandleOnInterstitialAdClosed() { RequestInterstitial(); }

engine::Routine AdsController::RetryInterstitial() {
  co_await engine::WaitSeconds(kRetrySeconds);
  RequestInterstitial();
}

void AdsController::RequestBanner() {}

void AdsController::HandleOnAdFailedToLoad(const std::string& /*reason*/) {}

void AdsController::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void AdsController::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdsController::ChangeBannerPosition(BannerPosition position) {
  bannerPosition = position;
  // A view is dropped instead of moved, so the new position only applies to one made later; until
  // then ShowBanner and HideBanner do nothing.
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
}

void AdsController::ChangeBannerSize(BannerSize size) {
  bannerSize = size;
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
}

engine::AdSize AdsController::GetAdSize(BannerSize size) {
  switch (size) {
    case BannerSize::Banner: return engine::AdSize::Banner();
    case BannerSize::MediumRectangle: return engine::AdSize::MediumRectangle();
    case BannerSize::IABBanner: return engine::AdSize::IABBanner();
    case BannerSize::Leaderboard: return engine::AdSize::Leaderboard();
    default: return engine::AdSize::SmartBanner();
  }
}

BannerPosition AdsController::GetAdPosition(BannerPosition position) {
  // Checked as an integer because a cast can put a number outside the named positions into the
  // enum; 7 or -1 becomes Bottom.
  const int value = static_cast<int>(position);
  return value >= 0 && value <= 6 ? position : BannerPosition::Bottom;
}

int AdsController::GetBannerWidth() const {
  const engine::AdSize size = GetAdSize(bannerSize);
  return size.smart ? engine::Screen::width : size.width;
}

int AdsController::GetBannerHeight() const {
  const engine::AdSize size = GetAdSize(bannerSize);
  if (!size.smart) return size.height;
  // Both limits are inclusive: a screen height of 400 gives 32, 401 gives 50, 720 still gives 50
  // and 721 gives 90.
  if (engine::Screen::height <= 400) return 32;
  return engine::Screen::height <= 720 ? 50 : 90;
}

engine::Routine AdsController::RetryBanner() { co_await engine::WaitSeconds(kRetrySeconds); }

// The pointer refers to the client's shared object, which this class does not own and must not
// delete.
void AdsController::RequestRewardBasedVideo() { rewardBasedVideo = &engine::RewardBasedVideoAd::Instance(); }

void AdsController::ShowRewardBasedVideo(std::function<void(bool)> callback) {
  // When no video is ready the callback is neither kept nor called, so a caller gets no answer and
  // should check IsRewardedBasedVideoLoaded first.
  if (!IsRewardedBasedVideoLoaded()) return;
  rewardedCallback = std::move(callback);
  rewardBasedVideo->Show();
}

bool AdsController::IsRewardedBasedVideoLoaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void AdsController::HandleRewardBasedVideoClosed() {
  RequestRewardBasedVideo();
  // The callback and the watched flag are taken out and cleared before the call. A callback that
  // shows another video can then store its own callback without it being wiped here, and a reward
  // from this video is not counted for the next.
  auto callback = std::move(rewardedCallback);
  rewardedCallback = nullptr;
  const bool watched = rewardedVideoWatched;
  rewardedVideoWatched = false;
  if (callback) callback(watched);
}

// Only notes the reward; the result is handed over when the video closes, so a close without this
// event reports false.
void AdsController::HandleRewardBasedVideoRewarded() { rewardedVideoWatched = true; }

void AdsController::HandleRewardBasedVideoFailedToLoad(const std::string& /*reason*/) {
  StartRoutine(RetryRewardBasedVideo());
}

engine::Routine AdsController::RetryRewardBasedVideo() {
  co_await engine::WaitSeconds(kRetrySeconds);
  RequestRewardBasedVideo();
}

}  // namespace game
