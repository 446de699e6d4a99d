#pragma once
#include "engine/core/Clock.h"

namespace game {

/// Process-wide state of the interstitial hook: whether an interstitial was shown yet and the
/// moment the hook was first used. Nothing changes them after that.
class AdsHelper {
 public:
  static inline bool firstTimeShown = false;
  /// The moment of the first call (fixed from then on).
  static engine::Clock::time_point lastTime();
};

}  // namespace game
