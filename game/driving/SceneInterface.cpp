/*
 * Claims the static `instance` for this component on creation and registers the start position
 * with the class builder under the name "startPosition".
 */
#include "game/driving/SceneInterface.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SceneInterface, engine::Component)

void SceneInterface::Describe(engine::ClassBuilder<SceneInterface>& c) {
  c.Field("startPosition", &SceneInterface::startPosition);
}

void SceneInterface::OnCreate() {
  ClaimInstance(instance, *this);
}

}  // namespace game
