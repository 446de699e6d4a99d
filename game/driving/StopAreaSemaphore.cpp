/*
 * Hides its own mesh at start and turns a vehicle's entry into a "SemaphoreInfraction" event. It
 * keeps no state, so a second entry raises the event again.
 */
#include "game/driving/StopAreaSemaphore.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/driving/StaticHelper.h"

namespace game::Curbside {

TARMAC_REGISTER_COMPONENT_AS(StopAreaSemaphore, engine::Component, "Curbside.StopAreaSemaphore")

void StopAreaSemaphore::Describe(engine::ClassBuilder<StopAreaSemaphore>&) {}

void StopAreaSemaphore::OnStart() { StaticHelper::HideRenderer(gameObject()); }

void StopAreaSemaphore::OnTriggerEnter(engine::Collider& other) {
  if (StaticHelper::IsVehicle(other)) EventManager::Trigger("SemaphoreInfraction");
}

}  // namespace game::Curbside
