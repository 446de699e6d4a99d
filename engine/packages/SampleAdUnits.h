#pragma once

namespace engine {

/// The ad unit ids the interstitial ads client publishes for test builds; they always serve
/// test ads.
struct SampleAdUnits {
  static constexpr const char* kBanner = "sample/banner";
  static constexpr const char* kInterstitial = "sample/interstitial";
  static constexpr const char* kRewarded = "sample/rewarded";
};

}  // namespace engine
