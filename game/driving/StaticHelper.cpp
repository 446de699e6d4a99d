/*
 * Claims the scene's shared lesson state on creation and offers two stateless helpers to the rule
 * zones. The state's values are plain fields that no method here changes.
 */
#include "game/driving/StaticHelper.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(StaticHelper, engine::Component)

void StaticHelper::Describe(engine::ClassBuilder<StaticHelper>& c) {
  c.Field("currentSpeedLimit", &StaticHelper::currentSpeedLimit)
      .Field("leftBlinkerOn", &StaticHelper::leftBlinkerOn)
      .Field("rightBlinkerOn", &StaticHelper::rightBlinkerOn)
      .Field("lastCheckpoint", &StaticHelper::lastCheckpoint);
}

void StaticHelper::OnCreate() {
  // Claimed at creation because SpeedLimitSet::OnStart already tests instance and hides its sign
  // when it is null.
  ClaimInstance(instance, *this);
}

bool StaticHelper::IsVehicle(const engine::Collider& other) {
  return other.CompareTag("Vehicle") || other.CompareTag("VHC");
}

void StaticHelper::HideRenderer(engine::SceneObject& object) {
  // Only the drawing stops; the object stays active, so its trigger still works.
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

}  // namespace game
