#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

/// co_await WaitUntil{predicate}: go on in the first routine pass (from the next frame on) in
/// which the predicate is true.
struct WaitUntil {
  // A constructor, not an aggregate: g++ 12 destroys an aggregate-initialised temporary
  // operand of co_await twice.
  // The predicate must not own anything (capture `this`, pointers, references and plain values):
  // g++ 12 also destroys a lambda temporary of a co_await operand twice, which double-frees
  // what it captured. Keep owning state in the component or a local of the routine instead.
  template <class F>
    requires std::is_invocable_r_v<bool, F&>
  explicit WaitUntil(F p) : predicate(std::move(p)) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "a WaitUntil predicate may capture only pointers, references and plain values");
  }
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().state->Suspend(h, {RoutineWait::Kind::Until, 0, predicate});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
