#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

/// Hands trigger and collision events to the components that hear them, the same way for both
/// physics worlds: the live components of the collider's object and, when its body sits on
/// another object, of the body's object. A component that stopped being active and enabled
/// before its turn hears nothing; an exception that leaves a hook is logged and the rest go on.
class PhysicsDispatch {
 public:
  /// Appends the current receivers of a collider on `object` with its body on `bodyObject`
  /// that override `hook` (a ClassInfo::PhysicsHook bit): to the others the event is nothing.
  static void Receivers(SceneObject& object, SceneObject* bodyObject, unsigned hook, std::vector<Ref<Component>>& out);

  /// Calls `call` on each receiver while `stillValid()` holds (the event's colliders are live).
  template <class Valid, class F>
  static void Deliver(const std::vector<Ref<Component>>& receivers, const char* hook, Valid&& stillValid, F&& call) {
    for (const Ref<Component>& ref : receivers) {
      if (!stillValid()) return;
      Component* c = ref.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      HookGuard::Run(*c, hook, [&] { call(*c); });
    }
  }
};

}  // namespace engine
