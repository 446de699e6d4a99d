#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

/// co_await WaitSeconds{s}: go on once `seconds` of game time (scaled) have passed.
struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().state->Suspend(h, {RoutineWait::Kind::GameSeconds, Time::timeAsDouble() + seconds, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
