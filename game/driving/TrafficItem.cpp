/*
 * Lets game events pause and resume one object's waypoint mover, and fails a career lesson when
 * the object hits the vehicle. The mover is looked up once, on creation; without it a warning is
 * logged and the events do nothing, while collisions still count. Subscriptions follow enabling
 * and disabling, so an item disabled during a pause misses the event that resumes it.
 */
#include "game/driving/TrafficItem.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TrafficItem, engine::Component)

void TrafficItem::Describe(engine::ClassBuilder<TrafficItem>& c) {
  c.Method("StopTraffic", &TrafficItem::StopTraffic).Method("StartTraffic", &TrafficItem::StartTraffic);
}

void TrafficItem::OnCreate() {
  _splineMove = GetComponent<engine::WaypointMover>();
  if (!_splineMove) engine::Log::Warning("TrafficItem on " + name() + ": no waypoint mover on the object");
}

void TrafficItem::OnEnable() {
  EventManager::StartListening("RestartByCollision", {this, &TrafficItem::StopTraffic});
  EventManager::StartListening("StopGame", {this, &TrafficItem::StopTraffic});
  EventManager::StartListening("ResumeGame", {this, &TrafficItem::StartTraffic});
  // Shares its handler with "ResumeGame", so either event releases a mover that
  // "RestartByCollision" or "StopGame" paused.
  EventManager::StartListening("StartRewind", {this, &TrafficItem::StartTraffic});
}

void TrafficItem::OnDisable() {
  EventManager::StopListening("RestartByCollision", {this, &TrafficItem::StopTraffic});
  EventManager::StopListening("StopGame", {this, &TrafficItem::StopTraffic});
  EventManager::StopListening("ResumeGame", {this, &TrafficItem::StartTraffic});
  EventManager::StopListening("StartRewind", {this, &TrafficItem::StartTraffic});
}

void TrafficItem::OnCollisionEnter(engine::Collision& collision) {
  engine::Collider* other = collision.collider();
  // The collider is tested for null before its tag is read. Only the tag "Vehicle" counts here,
  // whereas StaticHelper::IsVehicle also accepts "VHC".
  if (!other || !other->CompareTag("Vehicle") || GamePlayData::mode != 1) return;
  engine::Log::Info("TrafficItem: " + name() + " hit the player's vehicle");
  EventManager::Trigger("LevelFailed");
}

void TrafficItem::StopTraffic() {
  if (_splineMove) _splineMove->Pause();
}

void TrafficItem::StartTraffic() {
  if (_splineMove) _splineMove->Resume();
}

}  // namespace game
