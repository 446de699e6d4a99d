#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace engine {

/// co_await WaitUntil{predicate}: go on in the first routine pass (from the next frame on) in
/// which the predicate is true.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().state->Suspend(h, {RoutineWait::Kind::Until, 0, predicate});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
