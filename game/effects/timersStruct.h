#pragma once
#include <array>

#include "engine/core/Vector3.h"
#include "game/effects/veTimer.h"

namespace game {

/// The fixed pool of delayed parts. The active timers are exactly slots 0 to nTimers - 1: a
/// fired timer's slot is filled with the last active one, so removing costs nothing and a tick
/// is one pass over the active timers.
class timersStruct {
 public:
  static constexpr int timersMaxAmount = 1000;

  std::array<veTimer, timersMaxAmount> timers;
  int nTimers = 0;

  /// Every timer off, none active.
  void init();
  /// Ticks every active timer by `dt` and removes those that fired; a timer moved into a fired
  /// one's slot is ticked in the same pass.
  void tickAll(float dt);
  /// Part `cn` of effect `n` at `pos` after `dt` seconds; dropped without notice when the pool
  /// is full.
  void startTimer(float dt, int n, int cn, engine::Vector3 pos);
};

}  // namespace game
