/*
 * Plays through an ad's life cycle by queueing events on the engine instead of calling handlers
 * directly. LoadAd and Show change the state at once, while their outcomes arrive through Later,
 * so callers can still attach handlers after the call. The fill override and the load and show
 * counters are shared by all ads.
 */
#include "engine/packages/InterstitialAd.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {

InterstitialAd::InterstitialAd(Ref<Component> owner, std::string unitId)
    : owner_(owner), unitId_(std::move(unitId)), self_(std::make_shared<InterstitialAd*>(this)) {}

InterstitialAd::~InterstitialAd() = default;

InterstitialAd::Network& InterstitialAd::network() {
  static Network n;
  return n;
}

bool InterstitialAd::FillsNow() {
  // A value given to SetFill takes precedence over the setting. The text comparison is
  // case-sensitive, so "No" still counts as a fill.
  if (network().fill) return *network().fill;
  const std::string text = Settings::Get("interstitialFill");
  return !(text == "0" || text == "false" || text == "no");
}

template <class F>
void InterstitialAd::Later(F&& event) {
  if (!Engine::HasCurrent()) {
    Log::Error("Interstitial ad: no engine running to deliver its events");
    return;
  }
  // The queued callback holds only a weak pointer, so it does not keep the ad alive. Once the ad
  // is freed the lock fails, and the raw pointer inside is never followed.
  std::weak_ptr<InterstitialAd*> alive = self_;
  Engine::Current().Post(owner_, [alive, event = std::forward<F>(event)]() mutable {
    auto self = alive.lock();
    if (!self || (*self)->destroyed_) return;
    event(**self);
  });
}

void InterstitialAd::LoadAd(const AdRequest& request) {
  if (destroyed_) {
    Log::Warning("Interstitial ad: load of a destroyed ad ignored");
    return;
  }
  request_ = request;
  loaded_ = false;
  // Counted before the unit id is checked, so failed loads are included.
  ++network().loads;
  if (unitId_.empty()) {
    Later([](InterstitialAd& ad) { ad.OnAdFailedToLoad.Invoke("invalid ad unit id"); });
    return;
  }
  // Decided at the request; a SetFill made before delivery does not alter this load.
  const bool fills = FillsNow();
  Later([fills](InterstitialAd& ad) {
    if (fills) {
      // Set before the event, so handlers run with the ad already marked as loaded.
      ad.loaded_ = true;
      ad.OnAdLoaded.Invoke();
    } else {
      ad.OnAdFailedToLoad.Invoke("no fill");
    }
  });
}

void InterstitialAd::Show() {
  if (!IsLoaded()) {
    Log::Info("Interstitial ad: show before it has loaded ignored");
    return;
  }
  // An interstitial shows once; another needs a new load.
  loaded_ = false;
  ++network().shows;
  // The player closes it a frame after it opened; both events are queued before any handler
  // runs, since a handler may free the ad.
  Later([](InterstitialAd& ad) {
    ad.Later([](InterstitialAd& shown) { shown.OnAdClosed.Invoke(); });
    ad.OnAdOpening.Invoke();
  });
}

void InterstitialAd::Destroy() {
  // Events still queued are dropped by the check in Later, and further loads are refused.
  destroyed_ = true;
  loaded_ = false;
}

void InterstitialAd::SetFill(bool fills) { network().fill = fills; }
int InterstitialAd::loadCount() { return network().loads; }
int InterstitialAd::showCount() { return network().shows; }
// Also removes the fill override, so the setting decides again.
void InterstitialAd::Reset() { network() = Network{}; }

}  // namespace engine
