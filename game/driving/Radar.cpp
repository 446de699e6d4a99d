#include "game/driving/Radar.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Radar, engine::Component)

void Radar::Describe(engine::ClassBuilder<Radar>& c) {
  c.Field("isCharacter", &Radar::isCharacter)
      .Field("_splineMove", &Radar::_splineMove)
      .Field("_acceleration", &Radar::_acceleration)
      .Field("_brakingSpeed", &Radar::_brakingSpeed);
}

void Radar::OnEnable() {
  EventManager::StartListening("StartRewind", {this, &Radar::OnStartRewind});
  EventManager::StartListening("StopRewind", {this, &Radar::OnStopRewind});
}

void Radar::OnDisable() {
  EventManager::StopListening("StartRewind", {this, &Radar::OnStartRewind});
  EventManager::StopListening("StopRewind", {this, &Radar::OnStopRewind});
}

void Radar::OnStart() { baseSpeed = _splineMove ? _splineMove->speed : 0.0f; }

bool Radar::IsObstacle(const engine::Collider& other) {
  for (const char* tag : {"FrontCarZone", "RearCarZone", "Vehicle", "Player", "Traffic", "People"})
    if (other.CompareTag(tag)) return true;
  return false;
}

void Radar::OnTriggerEnter(engine::Collider& other) {
  if (IsObstacle(other)) {
    _somethingDetected = true;
    return;
  }
  if (other.CompareTag(isCharacter ? "StopAreaCharacter" : "StopArea")) _stopArea = &other.gameObject();
}

void Radar::OnTriggerExit(engine::Collider& other) {
  // Leaving a stop area clears the flag too, but the area stays remembered until it goes off.
  if (IsObstacle(other) || other.CompareTag("StopArea")) _somethingDetected = false;
}

void Radar::OnFrame() {
  // No stop area (an empty handle) is what most frames see: the area is looked up only when set.
  const bool area = !_stopArea.SameHandle(nullptr) && InStopArea();
  engine::WaypointMover* mover = _isRewind ? nullptr : mover_.get(_splineMove);
  if (!mover) return;
  const float dt = engine::Time::deltaTime();
  const bool stop = _somethingDetected || area;
  const float speed = mover->speed;
  const float next = stop ? engine::Mathf::Lerp(speed, 0.0f, dt * _brakingSpeed)
                          : engine::Mathf::Lerp(speed, baseSpeed, dt * _acceleration);
  // Most frames the speed has settled: the mover would take back the very bits it holds. A speed
  // it would refuse still goes to it, to be logged.
  const bool settled = std::bit_cast<std::uint32_t>(next) == std::bit_cast<std::uint32_t>(speed) &&
                       std::isfinite(speed) && speed >= 0.0f;
  if (!settled) mover->ChangeSpeed(next);
  if (isCharacter) SetAnimatorEnabled(!stop);
}

bool Radar::InStopArea() {
  const engine::SceneObject* area = _stopArea.get();
  if (area && !area->activeInHierarchy()) {
    _stopArea = nullptr;
    area = nullptr;
  }
  return area != nullptr;
}

void Radar::SetAnimatorEnabled(bool on) {
  // The kept animator still on the parent and already as asked: what a walker's frame finds.
  const engine::SceneObject* parent = gameObject().parent();
  engine::Animator* animator = animatorKept_.get(animator_);
  if (animator && &animator->gameObject() == parent && animator->enabled() == on) return;
  SwitchAnimator(on);
}

void Radar::SwitchAnimator(bool on) {
  engine::SceneObject* parent = gameObject().parent();
  engine::Animator* animator = animatorKept_.get(animator_);
  if (!animator || &animator->gameObject() != parent) {
    animator = parent ? parent->GetComponent<engine::Animator>() : nullptr;
    animator_ = animator;
  }
  if (animator && animator->enabled() != on) animator->SetEnabled(on);
}

void Radar::OnStopRewind() { _isRewind = false; }

void Radar::OnStartRewind() { _isRewind = true; }

}  // namespace game
