#pragma once
#include <memory>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

/// co_await WaitDone{request}: go on once a request (anything with isDone(), such as an HTTP
/// request) has finished; the routine keeps the request alive while it waits.
template <class Request>
struct WaitDone {
  // A constructor, not an aggregate: g++ 12 destroys an aggregate-initialised temporary
  // operand of co_await twice.
  explicit WaitDone(std::shared_ptr<Request> r) : request(std::move(r)) {}
  std::shared_ptr<Request> request;
  bool await_ready() const noexcept { return !request || request->isDone(); }
  void await_suspend(Routine::Handle h) const {
    auto r = request;
    h.promise().state->Suspend(h, {RoutineWait::Kind::Until, 0, [r] { return r->isDone(); }});
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
