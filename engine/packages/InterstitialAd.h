#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/packages/AdRequest.h"

namespace engine {

/// One full-screen ad of the interstitial ads client, for one ad unit: load it, wait for
/// "loaded" or "failed to load", show it once, hear "closed". Every event arrives on the main
/// thread in a later pass of posted callbacks, never inside the call that caused it, and only
/// while the owning component lives and the ad has not been destroyed (so handlers subscribed
/// right after LoadAd hear its result).
///
/// Whether loads succeed comes from the setting "interstitialFill" (a false value: no ad to
/// fill the request; default filled) unless a test fixed it with SetFill. An empty unit id
/// never loads.
class InterstitialAd {
 public:
  InterstitialAd(Ref<Component> owner, std::string unitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  /// Starts loading; the result comes as OnAdLoaded or OnAdFailedToLoad.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  /// Shows a loaded ad (OnAdOpening, then OnAdClosed); an ad that has not loaded is logged
  /// and nothing happens.
  void Show();
  /// Releases the ad: no event reaches it any more.
  void Destroy();

  const std::string& unitId() const { return unitId_; }
  /// The request of the last LoadAd.
  const AdRequest& lastRequest() const { return request_; }

  Signal<> OnAdLoaded;
  /// With the reason.
  Signal<std::string> OnAdFailedToLoad;
  Signal<> OnAdOpening;
  Signal<> OnAdClosed;

  /// Test and settings hook: every later load fills (true) or fails (false).
  static void SetFill(bool fills);
  /// How many ads were loaded (requests started) and shown since Reset.
  static int loadCount();
  static int showCount();
  /// The settings decide the fill again; counts back to 0 (tests).
  static void Reset();

 private:
  struct Network {
    std::optional<bool> fill;
    int loads = 0;
    int shows = 0;
  };
  static Network& network();
  static bool FillsNow();
  /// Runs `event` later if this ad still exists then, is not destroyed and its owner lives.
  template <class F>
  void Later(F&& event);

  Ref<Component> owner_;
  std::string unitId_;
  AdRequest request_;
  bool loaded_ = false;
  bool destroyed_ = false;
  /// Expires with the ad, so callbacks posted for it know it is gone.
  std::shared_ptr<InterstitialAd*> self_;
};

}  // namespace engine
