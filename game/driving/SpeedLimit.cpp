/*
 * Hands a zone's speed limit over when a vehicle enters: first to the StaticHelper instance, if
 * there is one, then through the "SetSpeedLimit" event, so listeners already find the new value
 * stored.
 */
#include "game/driving/SpeedLimit.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManagerT.h"
#include "game/driving/StaticHelper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SpeedLimit, engine::Component)

void SpeedLimit::Describe(engine::ClassBuilder<SpeedLimit>& c) { c.Field("speedLimit", &SpeedLimit::speedLimit); }

void SpeedLimit::OnTriggerEnter(engine::Collider& other) {
  if (!StaticHelper::IsVehicle(other)) return;
  if (StaticHelper::instance) StaticHelper::instance->currentSpeedLimit = speedLimit;
  EventManagerT<int>::Trigger("SetSpeedLimit", speedLimit);
}

}  // namespace game
