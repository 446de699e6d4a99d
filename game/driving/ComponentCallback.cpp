#include "game/driving/ComponentCallback.h"

#include <utility>

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ComponentCallback, engine::Component)

void ComponentCallback::Describe(engine::ClassBuilder<ComponentCallback>& c) {
  // After the platform's movers (order 0) have started on the same object.
  c.Order(100);
}

void ComponentCallback::SetStartCallback(std::function<void()> callback) { _startCallback = std::move(callback); }

void ComponentCallback::OnStart() {
  if (!_startCallback) return;
  // Forget it before running, so an action that stores a new one keeps it.
  auto callback = std::move(_startCallback);
  _startCallback = nullptr;
  callback();
}

}  // namespace game
