/*
 * Passes a component's routines, timers and enable switches on to the current engine, which keeps
 * the queues and runs the hooks.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object or before OnCreate only the flag changes; Engine::Activate reads it
  // later.
  if (destroyed_ || !created_ || !owner_ || !owner_->activeInHierarchy()) return;
  // live_ tells whether the component is already switched on, so a repeated change does not run
  // the hook again.
  if (enabled && !live_) Engine::Current().EnableNow(*this);
  else if (!enabled && live_) Engine::Current().DisableNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) {
  // Zero is what a refused start returns, so there is nothing to stop.
  if (handle) Engine::Current().StopRoutine(*this, handle);
}

void Component::StopAllRoutines() { Engine::Current().StopAllRoutines(*this); }

void Component::Invoke(std::string_view method, float delay) {
  Engine::Current().AddTimer(*this, method, delay, 0, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
  Engine::Current().AddTimer(*this, method, delay, period, true);
}

void Component::CancelInvoke(std::string_view method) { Engine::Current().CancelTimers(*this, method, false); }

// The last argument selects all timers, and the empty name is ignored.
void Component::CancelInvoke() { Engine::Current().CancelTimers(*this, {}, true); }

bool Component::IsInvoking(std::string_view method) const { return Engine::Current().HasTimer(*this, method, false); }

bool Component::IsInvoking() const { return Engine::Current().HasTimer(*this, {}, true); }

}  // namespace engine
