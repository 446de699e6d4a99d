#pragma once
#include "engine/core/Routine.h"

namespace engine {

/// co_await NextFrame{}: go on in the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().state->Suspend(h, {RoutineWait::Kind::NextFrame, 0, {}});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
