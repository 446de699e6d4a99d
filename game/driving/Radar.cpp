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
  // What most frames find: no stop area (an empty handle), no rewind, the mover kept, the speed
  // settled and a walker's animator as asked. Such a frame only reads, so it takes no call;
  // any other goes the whole way.
  if (_stopArea.SameHandle(nullptr) && !_isRewind) {
    if (const engine::WaypointMover* mover = mover_.ifKept(_splineMove)) {
      const bool stop = _somethingDetected;
      const float speed = mover->speed;
      if (Settled(NextSpeed(speed, stop), speed) && (!isCharacter || AnimatorAsAsked(!stop))) return;
    }
  }
  Step();
}

void Radar::Step() {
  const bool area = !_stopArea.SameHandle(nullptr) && InStopArea();
  engine::WaypointMover* mover = _isRewind ? nullptr : mover_.get(_splineMove);
  if (!mover) return;
  const bool stop = _somethingDetected || area;
  const float speed = mover->speed;
  const float next = NextSpeed(speed, stop);
  if (!Settled(next, speed)) mover->ChangeSpeed(next);
  if (isCharacter) SetAnimatorEnabled(!stop);
}

float Radar::NextSpeed(float speed, bool stop) const {
  const float dt = engine::Time::deltaTime();
  return stop ? engine::Mathf::Lerp(speed, 0.0f, dt * _brakingSpeed)
              : engine::Mathf::Lerp(speed, baseSpeed, dt * _acceleration);
}

bool Radar::Settled(float next, float speed) {
  // The mover would take back the very bits it holds. A speed it would refuse still goes to it,
  // to be logged.
  return std::bit_cast<std::uint32_t>(next) == std::bit_cast<std::uint32_t>(speed) && std::isfinite(speed) &&
         speed >= 0.0f;
}

bool Radar::InStopArea() {
  const engine::SceneObject* area = _stopArea.get();
  if (area && !area->activeInHierarchy()) {
    _stopArea = nullptr;
    area = nullptr;
  }
  return area != nullptr;
}

bool Radar::AnimatorAsAsked(bool on) const {
  const engine::Animator* animator = animatorKept_.ifKept(animator_);
  return animator && &animator->gameObject() == gameObject().parent() && animator->enabled() == on;
}

void Radar::SetAnimatorEnabled(bool on) {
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
