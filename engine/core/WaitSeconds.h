#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

/// co_await WaitSeconds{s}: go on once `seconds` of game time (scaled) have passed.
struct WaitSeconds {
  // A constructor, not an aggregate: g++ 12 destroys an aggregate-initialised temporary
  // operand of co_await twice.
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().state->Suspend(h, {RoutineWait::Kind::GameSeconds, Time::timeAsDouble() + seconds, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
