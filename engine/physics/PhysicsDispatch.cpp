#include "engine/physics/PhysicsDispatch.h"

#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void PhysicsDispatch::Receivers(SceneObject& object, SceneObject* bodyObject, std::vector<Ref<Component>>& out) {
  for (const auto& c : object.components())
    if (c->isActiveAndEnabled()) out.emplace_back(c.get());
  if (bodyObject && bodyObject != &object)
    for (const auto& c : bodyObject->components())
      if (c->isActiveAndEnabled()) out.emplace_back(c.get());
}

}  // namespace engine
