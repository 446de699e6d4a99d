#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

struct RoutineState;

/// Identifies a started routine so its owner can stop it; 0 is "none".
using RoutineHandle = std::uint64_t;

/// A coroutine resumed by the engine across frames. A component starts it with StartRoutine; it
/// runs at once up to its first co_await and belongs to that component (stopped when the
/// component is disabled or destroyed). Inside it: co_await NextFrame{}, WaitSeconds{s},
/// WaitRealSeconds{s}, WaitUntil{predicate}, WaitDone{request}, or another Routine (which runs
/// nested; the outer one goes on when it ends).
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;  // the scheduler's record of the outermost routine
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from a routine runs it nested.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

 private:
  Handle handle_;
};

/// What a suspended routine waits for; the scheduler checks it once per frame.
struct RoutineWait {
  enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double deadline = 0;                 // for the two kinds of seconds
  std::function<bool()> predicate;     // for Until
};

/// The scheduler's record of one started routine (outermost coroutine and its wait).
struct RoutineState {
  RoutineHandle id = 0;
  Ref<Object> owner;  // the component that started it
  Routine::Handle root;
  std::coroutine_handle<> resumePoint;  // the innermost coroutine that suspended
  RoutineWait wait;
  std::uint64_t suspendedInFrame = 0;
  bool running = false;
  bool stopped = false;
  /// Records what the awaitable asked for; called from await_suspend.
  void Suspend(std::coroutine_handle<> at, RoutineWait w);
};

inline std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  handle_.promise().continuation = parent;
  handle_.promise().state = parent.promise().state;
  if (parent.promise().state) parent.promise().state->resumePoint = handle_;
  return handle_;
}

}  // namespace engine
