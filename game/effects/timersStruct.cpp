/*
 * Keeps active timers packed at the front of a fixed array, so a tick visits no idle slot.
 */
#include "game/effects/timersStruct.h"

namespace game {

void timersStruct::init() {
  for (veTimer& timer : timers) timer.init();
  nTimers = 0;
}

void timersStruct::tickAll(float dt) {
  int i = 0;
  while (i < nTimers) {
    veTimer& timer = timers[static_cast<std::size_t>(i)];
    timer.tick(dt);
    if (timer.t < 0.0f) {
      // With one active timer left, slot 0 is copied onto itself and nTimers drops to 0.
      timer = timers[static_cast<std::size_t>(nTimers - 1)];
      --nTimers;
    } else {
      ++i;
    }
  }
}

void timersStruct::startTimer(float dt, int n, int cn, engine::Vector3 pos) {
  if (nTimers >= timersMaxAmount) return;
  timers[static_cast<std::size_t>(nTimers)].turnOn(dt, n, cn, pos);
  ++nTimers;
}

}  // namespace game
