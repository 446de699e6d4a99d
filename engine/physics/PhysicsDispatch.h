#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// Hands trigger and collision events to the components that hear them, the same way for both
/// physics worlds: the live components of the collider's object and, when its body sits on
/// another object, of the body's object. A component that stopped being active and enabled
/// before its turn hears nothing; an exception that leaves a hook is logged and the rest go on.
class PhysicsDispatch {
 public:
  /// Appends the current receivers of a collider on `object` with its body on `bodyObject`
  /// that override `hook` (a ClassInfo::PhysicsHook bit): to the others the event is nothing.
  static void Receivers(SceneObject& object, SceneObject* bodyObject, unsigned hook, std::vector<Ref<Component>>& out);

  /// What HooksOf found for one collider, and for which objects and count of added components.
  struct KeptHooks {
    std::uint64_t addedAt = 0;  ///< SceneObject::componentsAdded() + 1 then (0: nothing kept)
    const SceneObject* object = nullptr;
    const SceneObject* bodyObject = nullptr;
    unsigned hooks = 0;
  };
  /// The hooks (ClassInfo::PhysicsHook bits) that some component of `object` or `bodyObject`
  /// overrides, live or not: an event whose hook is not among them has no receiver. Kept in
  /// `kept` for the same two objects while no component joined any object since; one that
  /// leaves can only take a hook away, so what is kept still holds every hook there is.
  static unsigned HooksOf(const SceneObject& object, const SceneObject* bodyObject, KeptHooks& kept) {
    if (kept.addedAt == SceneObject::componentsAdded() + 1 && kept.object == &object && kept.bodyObject == bodyObject)
      return kept.hooks;
    return GatherHooks(object, bodyObject, kept);
  }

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

 private:
  /// HooksOf worked out anew from the components, and kept.
  static unsigned GatherHooks(const SceneObject& object, const SceneObject* bodyObject, KeptHooks& kept);
};

}  // namespace engine
