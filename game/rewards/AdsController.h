#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/packages/AdSize.h"
#include "engine/packages/BannerView.h"
#include "engine/packages/InterstitialAd.h"
#include "engine/packages/RewardBasedVideoAd.h"
#include "game/rewards/BannerPosition.h"
#include "game/rewards/BannerSize.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The game's side of the interstitial ads client, one for the whole process (kept across scene
/// loads; a later copy destroys its own object). It switches ads on at the first start and keeps
/// one interstitial loaded at all times: a failed load is tried again 30 s of game time later,
/// without end, and a closed ad is replaced at once. Errors of the client are dropped; with no
/// event coming the cycle stops until the next start. The banner and rewarded paths are present
/// for the client's sake but nothing in the game reaches them.
class AdsController : public engine::Component {
  TARMAC_COMPONENT(AdsController)
 public:
  /// The process-wide client.
  static inline engine::Ref<AdsController> instance;

  static constexpr const char* kStatusKey = "AdsStatusIsSet";
  static constexpr const char* kEnabledKey = "AdsEnabled";
  /// Settings that hold the phone's ad unit ids.
  static constexpr const char* kBannerSetting = "bannerAdUnit";
  static constexpr const char* kInterstitialSetting = "interstitialAdUnit";
  static constexpr const char* kRewardedSetting = "rewardBasedVideoAdUnit";
  /// The device named in every ad request.
  static constexpr const char* kTestDevice = "SIMULATOR";
  /// Game seconds before a failed load is tried again.
  static constexpr float kRetrySeconds = 30.0f;

  /// Use the client's published sample unit ids instead of the settings' ones.
  bool testMode = false;
  /// The ad unit ids used on the phone, from the settings.
  std::string androidBannerId;
  std::string androidInterstitialId;
  std::string androidRewarededId;
  /// Ids of another platform; not read.
  std::string iphoneBannerId;
  std::string iphoneInterstitialId;
  std::string iphoneRewardedId;

  /// The current interstitial.
  std::unique_ptr<engine::InterstitialAd> interstitial;
  /// Never made: the banner request is empty.
  std::unique_ptr<engine::BannerView> bannerView;
  /// The client's rewarded-video object once requested.
  engine::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  BannerSize bannerSize = BannerSize::SmartBanner;
  bool rewardedVideoWatched = false;
  std::function<void(bool)> rewardedCallback;
  /// Raised when an ad has loaded, if anything listens.
  engine::Signal<> OnInterstitialAdLoaded;
  engine::Signal<> OnRewardBasedVideoAdLoaded;

  static void Describe(engine::ClassBuilder<AdsController>& c);
  /// Keeps the first copy for the process; later ones destroy their own object.
  void OnCreate() override;
  /// Switches ads on at the first start, picks the unit ids and requests the first interstitial.
  void OnStart() override;

  /// Makes and loads a new interstitial; errors are dropped.
  void RequestInterstitial();
  /// Shows the loaded interstitial when ads are enabled; otherwise nothing.
  void ShowInterstitial();
  bool IsInterstitialLoaded() const;
  /// Stores ads as disabled and drops the banner and the interstitial.
  void DisableAds();

  void HandleOnInterstitialAdLoaded();
  void HandleOnInterstitialAdFailedToLoad(const std::string& reason);
  void HandleOnInterstitialAdClosed();

  // Banner path (no caller).
  void RequestBanner();
  void HandleOnAdFailedToLoad(const std::string& reason);
  void ShowBanner();
  void HideBanner();
  void ChangeBannerPosition(BannerPosition position);
  void ChangeBannerSize(BannerSize size);
  /// The client's size of the same name; anything else the smart banner.
  static engine::AdSize GetAdSize(BannerSize size);
  /// Positions 0 to 6 as they are, anything else Bottom.
  static BannerPosition GetAdPosition(BannerPosition position);
  /// The screen's width for a smart banner, else the size's width.
  int GetBannerWidth() const;
  /// For a smart banner 32, 50 or 90 by the screen's height (up to 400, up to 720, above), else
  /// the size's height.
  int GetBannerHeight() const;

  // Rewarded path (no caller).
  void RequestRewardBasedVideo();
  void ShowRewardBasedVideo(std::function<void(bool)> callback);
  bool IsRewardedBasedVideoLoaded() const;
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& reason);

 private:
  engine::Routine RetryInterstitial();
  engine::Routine RetryBanner();
  engine::Routine RetryRewardBasedVideo();
  /// Drops the current interstitial; it is freed one replacement later, since its own event
  /// handler may be running when it is dropped.
  void RetireInterstitial();
  static bool AdsEnabled();

  std::unique_ptr<engine::InterstitialAd> retired_;
};

}  // namespace game
