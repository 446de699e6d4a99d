#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

/// co_await WaitRealSeconds{s}: go on once `seconds` of the unscaled frame clock have passed,
/// whatever the time scale.
struct WaitRealSeconds {
  // A constructor, not an aggregate: g++ 12 destroys an aggregate-initialised temporary
  // operand of co_await twice.
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().state->Suspend(h, {RoutineWait::Kind::RealSeconds, Time::unscaledTimeAsDouble() + seconds, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
