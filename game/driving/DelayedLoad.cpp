/*
 * Runs a supplied load action after a fixed wait. Begin raises the pending flag at once but does
 * not test it, so callers ask Refuse first.
 */
#include "game/driving/DelayedLoad.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WaitRealSeconds.h"

namespace game {

bool DelayedLoad::Refuse(std::string_view refusal) const {
  if (!pending_) return false;
  engine::Log::Info(std::string(refusal));
  return true;
}

void DelayedLoad::Begin(engine::Component& owner, std::function<void()> load) {
  pending_ = true;
  owner.StartRoutine(After(std::move(load)));
}

// The action is taken by value so that the coroutine owns it across the wait.
engine::Routine DelayedLoad::After(std::function<void()> load) {
  co_await engine::WaitRealSeconds(kSeconds);
  load();
}

}  // namespace game
