/*
 * Works out who hears a physics event: one pass lists the components to call now, the other unites
 * their hook bits so an unheard event can be skipped.
 */
#include "engine/physics/PhysicsDispatch.h"

#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void PhysicsDispatch::Receivers(SceneObject& object, SceneObject* bodyObject, unsigned hook,
                                std::vector<Ref<Component>>& out) {
  auto hears = [hook](const Component& c) { return (c.classInfo().physicsHooks & hook) && c.isActiveAndEnabled(); };
  for (const auto& c : object.components())
    if (hears(*c)) out.emplace_back(c.get());
  // A body on the collider's own object is passed over, or its components would be listed twice.
  if (bodyObject && bodyObject != &object)
    for (const auto& c : bodyObject->components())
      if (hears(*c)) out.emplace_back(c.get());
}

unsigned PhysicsDispatch::GatherHooks(const SceneObject& object, const SceneObject* bodyObject, KeptHooks& kept) {
  unsigned hooks = 0;
  for (const auto& c : object.components()) hooks |= c->classInfo().physicsHooks;
  if (bodyObject)
    for (const auto& c : bodyObject->components()) hooks |= c->classInfo().physicsHooks;
  // Adding one keeps a stored count apart from the default 0.
  kept = {SceneObject::componentsAdded() + 1, &object, bodyObject, hooks};
  return hooks;
}

}  // namespace engine
