#pragma once

namespace engine {

/// The interstitial ads client's own rewarded-video object, one per process. This game's
/// rewarded videos come from the RewardedVideoClient, so nothing loads this one: it reports
/// not loaded and showing it does nothing.
class RewardBasedVideoAd {
 public:
  static RewardBasedVideoAd& Instance() {
    static RewardBasedVideoAd ad;
    return ad;
  }
  bool IsLoaded() const { return false; }
  void Show() {}

 private:
  RewardBasedVideoAd() = default;
};

}  // namespace engine
