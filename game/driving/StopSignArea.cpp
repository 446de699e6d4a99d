/*
 * Judges a pass through a stop-sign zone from trigger callbacks, frame updates and the
 * "SpeedStopped" event. Entry asks for speed checks; then either the stop event reports success,
 * or the exit sets canExit and the next OnFrame reports the mistake. Both outcomes deactivate the
 * object.
 */
#include "game/driving/StopSignArea.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/driving/MessageDialog.h"
#include "game/driving/StaticHelper.h"

namespace game::Curbside {

TARMAC_REGISTER_COMPONENT_AS(StopSignArea, engine::Component, "Curbside.StopSignArea")

void StopSignArea::Describe(engine::ClassBuilder<StopSignArea>& c) {
  c.Method("OutOfCollider", &StopSignArea::OutOfCollider).Method("SpeedStopped", &StopSignArea::SpeedStopped);
}

void StopSignArea::OnEnable() { EventManager::StartListening("SpeedStopped", {this, &StopSignArea::SpeedStopped}); }

void StopSignArea::OnDisable() { EventManager::StopListening("SpeedStopped", {this, &StopSignArea::SpeedStopped}); }

void StopSignArea::OnStart() { StaticHelper::HideRenderer(gameObject()); }

void StopSignArea::OnFrame() {
  if (_isEntered) OutOfCollider();
}

void StopSignArea::OnTriggerEnter(engine::Collider& other) {
  if (!StaticHelper::IsVehicle(other)) return;
  wasStopped = false;
  _isEntered = true;
  EventManager::Trigger("CheckSpeed");
}

void StopSignArea::OnTriggerExit(engine::Collider& other) {
  // The exit is only noted here. The verdict waits for OnFrame, so a "SpeedStopped" that arrives
  // in between still counts as a stop.
  if (StaticHelper::IsVehicle(other) && _isEntered) canExit = true;
}

void StopSignArea::OutOfCollider() {
  if (!canExit) return;
  _isEntered = false;
  if (!wasStopped) MessageDialog::ReportMistake("+1 INFRACTION FOR NOT STOPPING AT A STOP SIGN", minusPoints);
  wasStopped = false;
  EventManager::Trigger("StopCheckSpeed");
  gameObject().SetActive(false);
}

void StopSignArea::SpeedStopped() {
  // The event names no zone, so every enabled zone hears it; one the vehicle has not entered must
  // ignore it.
  if (!_isEntered) return;
  wasStopped = true;
  MessageDialog::Report("YOU STOPPED AT A STOP SIGN", correctPoints);
  gameObject().SetActive(false);
}

}  // namespace game::Curbside
