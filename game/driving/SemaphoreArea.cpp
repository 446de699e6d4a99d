/*
 * Judges each vehicle pass with two flags: trigger callbacks track whether a vehicle is inside,
 * and the "SemaphoreInfraction" event latches a fault only during that time. The verdict falls on
 * exit, where one of two messages is reported.
 */
#include "game/driving/SemaphoreArea.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/driving/MessageDialog.h"
#include "game/driving/StaticHelper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SemaphoreArea, engine::Component)

void SemaphoreArea::Describe(engine::ClassBuilder<SemaphoreArea>& c) {
  c.Method("Infraction", &SemaphoreArea::Infraction);
}

void SemaphoreArea::OnEnable() {
  EventManager::StartListening("SemaphoreInfraction", {this, &SemaphoreArea::Infraction});
}

void SemaphoreArea::OnDisable() {
  EventManager::StopListening("SemaphoreInfraction", {this, &SemaphoreArea::Infraction});
}

void SemaphoreArea::OnStart() { StaticHelper::HideRenderer(gameObject()); }

void SemaphoreArea::OnTriggerEnter(engine::Collider& other) {
  if (StaticHelper::IsVehicle(other)) insideCollider = true;
}

void SemaphoreArea::OnTriggerStay(engine::Collider& other) {
  if (StaticHelper::IsVehicle(other)) insideCollider = true;
}

void SemaphoreArea::OnTriggerExit(engine::Collider& other) {
  // Any collider leaving clears the flag; the vehicle's next step inside sets it again.
  insideCollider = false;
  // Other colliders stop here, so their leaving neither reports a verdict nor drops a fault
  // already latched for the vehicle.
  if (!StaticHelper::IsVehicle(other)) return;
  if (infraction) MessageDialog::ReportMistake("+1 INFRACTION FOR NOT RESPECTING THE TRAFFIC LIGHTS", minusPoints);
  else MessageDialog::Report("YOU RESPECTED THE TRAFFIC LIGHTS", correctPoints);
  // Cleared after the report, because the zone is reused and the next pass must start without this
  // fault.
  infraction = false;
}

void SemaphoreArea::Infraction() {
  if (insideCollider) infraction = true;
}

}  // namespace game
