/*
 * Runs a countdown while both parking sensors are occupied and the player is in the car, then
 * passes the checkpoint. OnFrame watches the occupancy and calls StartWait once; the repeating
 * CountDown then runs by itself down to Done, unless Stop breaks it off. _eventIsCalled holds the
 * start to one per occupancy.
 */
#include "game/driving/WaitPoint.h"

#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EventManager.h"
#include "game/driving/StaticHelper.h"
#include "game/driving/TPC_Bridge.h"

namespace game {

TARMAC_REGISTER_COMPONENT(WaitPoint, engine::Component)

void WaitPoint::Describe(engine::ClassBuilder<WaitPoint>& c) {
  c.Field("_frontZone", &WaitPoint::_frontZone)
      .Field("_rearZone", &WaitPoint::_rearZone)
      .Field("countdownText", &WaitPoint::countdownText)
      .Method("StartWait", &WaitPoint::StartWait)
      .Method("CountDown", &WaitPoint::CountDown)
      .Method("Stop", &WaitPoint::Stop)
      .Method("Done", &WaitPoint::Done);
}

void WaitPoint::OnCreate() {
  engine::SceneObject* parent = gameObject().parent();
  _checkpointManager = parent ? parent->GetComponent<CheckpointManager>() : nullptr;
  if (!_checkpointManager) engine::Log::Warning("Checkmanager can't be found!");
}

void WaitPoint::OnEnable() { EventManager::StartListening("OutOfWaitPoint", {this, &WaitPoint::Stop}); }

void WaitPoint::OnDisable() { EventManager::StopListening("OutOfWaitPoint", {this, &WaitPoint::Stop}); }

void WaitPoint::OnStart() { ShowCountdown(false); }

bool WaitPoint::Drawn() const {
  const auto* renderer = GetComponent<engine::MeshRenderer>();
  return !renderer || (renderer->enabled() && renderer->isVisible);
}

void WaitPoint::OnFrame() {
  // Waiting counts only with the player in the car; getting out ends the countdown.
  const bool occupied = _frontZone && _rearZone && _frontZone->GetState() && _rearZone->GetState() &&
                        !TPC_Bridge::PlayerOnFoot();
  // Getting out stops the countdown here, while a sensor leaving is handled through
  // "OutOfWaitPoint". Clearing the flag lets the next full occupancy start again from 3.
  if (!occupied) {
    if (_eventIsCalled && TPC_Bridge::PlayerOnFoot()) Stop();
    _eventIsCalled = false;
    return;
  }
  // An undrawn wait point returns before the flag is set, so the countdown can still start if it
  // becomes visible with the car already inside.
  if (_eventIsCalled || !Drawn()) return;
  _eventIsCalled = true;
  StartWait();
}

void WaitPoint::StartWait() {
  ShowCountdown(true);
  countdownCounter = countdownSeconds;
  InvokeRepeating("CountDown", 0.0f, 1.0f);
}

void WaitPoint::CountDown() {
  if (countdownText) countdownText->text = std::to_string(countdownCounter);
  // The ticks at 0, 1 and 2 s show 3, 2 and 1. The tick at 3 s writes 0, takes the counter to -1
  // and hides the text in the same call, then finishes.
  --countdownCounter;
  if (countdownCounter >= 0) return;
  CancelInvoke();
  countdownCounter = countdownSeconds;
  ShowCountdown(false);
  Done();
}

void WaitPoint::Stop() {
  CancelInvoke();
  countdownCounter = countdownSeconds;
  ShowCountdown(false);
}

void WaitPoint::Done() {
  const int number = CheckpointManager::CheckpointNumber(name());
  // After a refusal _eventIsCalled stays set, so the wait is not repeated until the occupancy ends
  // and begins anew.
  if (!_checkpointManager || !_checkpointManager->Next(number)) {
    engine::Log::Info("Wait point " + name() + " is not next on the route; the route stays");
    return;
  }
  if (StaticHelper::instance) StaticHelper::instance->lastCheckpoint = number;
  EventManager::Trigger("ManualTriggerCheckpoint");
  gameObject().SetActive(false);
}

void WaitPoint::ShowCountdown(bool shown) {
  if (countdownText) countdownText->gameObject().SetActive(shown);
}

}  // namespace game
