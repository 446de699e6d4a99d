/*
 * Runs time-scale requests one after another from a static queue. `Add` appends and `TryStart`
 * launches the head if the queue is idle, directly or through a delay timer; the routine
 * `RunFirst` holds the scale, and `Finish` removes the head and calls `TryStart` again.
 * `canSlowMotion` is the lock: it is false from the moment a head is taken until `Finish`, so
 * later requests only wait in line.
 */
#include "game/driving/SlowMotionController.h"

#include <utility>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Time.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SlowMotionController, engine::Component)

SlowMotionController::SlowMotionClass::SlowMotionClass(float duration, float timeScale, std::string identifier,
                                                       std::function<void()> callback, float delay, float endTimeScale)
    : identifier(std::move(identifier)),
      delay(delay),
      desiredFreezeDuration(duration),
      desiredTimeScale(timeScale),
      desiredEndTimeScale(endTimeScale),
      callback(std::move(callback)) {}

void SlowMotionController::Describe(engine::ClassBuilder<SlowMotionController>& c) {
  c.Method("BeginSlowMotion", &SlowMotionController::BeginSlowMotion);
}

// The shorter overloads fill in an empty identifier, no callback, no delay and an end scale of 1.
void SlowMotionController::AddSlowMotion(float duration, float timeScale) {
  Add({duration, timeScale, "", nullptr, 0.0f, 1.0f});
}

void SlowMotionController::AddSlowMotion(float duration, float timeScale, const std::string& identifier) {
  Add({duration, timeScale, identifier, nullptr, 0.0f, 1.0f});
}

void SlowMotionController::AddSlowMotion(float duration, float timeScale, float delay) {
  Add({duration, timeScale, "", nullptr, delay, 1.0f});
}

void SlowMotionController::AddSlowMotion(float duration, float timeScale, std::function<void()> callback) {
  Add({duration, timeScale, "", std::move(callback), 0.0f, 1.0f});
}

void SlowMotionController::AddSlowMotion(float duration, float timeScale, std::function<void()> callback, float delay) {
  Add({duration, timeScale, "", std::move(callback), delay, 1.0f});
}

void SlowMotionController::AddSlowMotion(float duration, float timeScale, std::function<void()> callback, float delay,
                                         float endTimeScale) {
  Add({duration, timeScale, "", std::move(callback), delay, endTimeScale});
}

void SlowMotionController::OnCreate() {
  // The older controller's waiting or running request goes with its queue.
  if (that && that.get() != this) {
    that->StopAllRoutines();
    that->CancelInvoke();
  }
  that = this;
  canSlowMotion = true;
  slowMotionList.clear();
}

void SlowMotionController::OnDestroy() {
  // An older controller destroyed after a newer one took over must not touch the newer one's
  // queue.
  if (that.get() != this && that) return;
  if (!canSlowMotion && !slowMotionList.empty()) {
    const SlowMotionClass& cut = slowMotionList.front();
    // The scale is restored only if it still equals the one the head request asks for; a different
    // value belongs to someone else.
    if (engine::Time::timeScale() == cut.desiredTimeScale) engine::Time::SetTimeScale(cut.desiredEndTimeScale);
  }
  canSlowMotion = true;
  slowMotionList.clear();
}

void SlowMotionController::Add(SlowMotionClass request) {
  if (!that) {
    // The scene's controller (made when it has none) runs the queue from now on.
    SlowMotionController* runner = Instance();
    if (!runner) {
      engine::Log::Warning("SlowMotionController: no scene to run a slow motion in; request dropped");
      return;
    }
    that = runner;
  }
  // Appended only after a controller is in place, because `OnCreate` of a new one clears the
  // queue.
  slowMotionList.push_back(std::move(request));
  TryStart();
}

void SlowMotionController::TryStart() {
  if (!canSlowMotion || slowMotionList.empty() || !that) return;
  canSlowMotion = false;
  const float delay = slowMotionList.front().delay;
  if (delay == 0.0f) that->BeginSlowMotion();
  else that->Invoke("BeginSlowMotion", delay);
}

void SlowMotionController::BeginSlowMotion() {
  // The queue may have been emptied during the delay; the lock is released so that later requests
  // can start.
  if (slowMotionList.empty()) {
    canSlowMotion = true;
    return;
  }
  StartRoutine(RunFirst());
}

engine::Routine SlowMotionController::RunFirst() {
  // Both scales are copied before the first wait, since requests added meanwhile can reallocate
  // the vector and invalidate references to its head.
  const float scale = slowMotionList.front().desiredTimeScale;
  const float endScale = slowMotionList.front().desiredEndTimeScale;
  // Measured in unscaled time, so the effect does not stretch itself: 1 s at scale 0.2 lasts 1
  // real second, not 5.
  const double end = engine::Time::unscaledTimeAsDouble() + slowMotionList.front().desiredFreezeDuration;
  engine::Time::SetTimeScale(scale);
  while (engine::Time::unscaledTimeAsDouble() <= end) co_await engine::NextFrame{};
  // A scale someone else set meanwhile (a pause) is theirs to undo.
  if (engine::Time::timeScale() == scale) engine::Time::SetTimeScale(endScale);
  Finish();
}

void SlowMotionController::Finish() {
  if (slowMotionList.empty()) {
    canSlowMotion = true;
    return;
  }
  // Copied because the callback may add requests, which can move the entry it is stored in. The
  // lock is still held while it runs, so such a request queues behind this one instead of starting
  // at once.
  std::function<void()> callback = slowMotionList.front().callback;
  if (callback) callback();
  // Checked again, as the callback may have led to the queue being cleared.
  if (!slowMotionList.empty()) slowMotionList.erase(slowMotionList.begin());
  canSlowMotion = true;
  TryStart();
}

}  // namespace game
