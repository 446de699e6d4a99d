/*
 * A function-local static reads the clock once, on the first call.
 */
#include "game/ads/AdsHelper.h"

namespace game {

engine::Clock::time_point AdsHelper::lastTime() {
  static const engine::Clock::time_point first = engine::Clock::Now();
  return first;
}

}  // namespace game
