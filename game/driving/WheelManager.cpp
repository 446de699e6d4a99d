/*
 * Turns the mover's speed into a rolling angle and the change of yaw into a steering angle, and
 * writes both to the wheels each frame. To spare the handle lookups, Keep stores the raw pointers
 * behind the handles, and OnFrame must ask Kept before it uses one. "RestartByCollision" and
 * "StartRewind" switch the turning off and on.
 */
#include "game/driving/WheelManager.h"

#include <cstdint>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(WheelManager, engine::Component)

void WheelManager::Describe(engine::ClassBuilder<WheelManager>& c) {
  c.Field("_wheels", &WheelManager::_wheels)
      .Field("_frontWheels", &WheelManager::_frontWheels)
      .Field("_splineMove", &WheelManager::_splineMove)
      .Method("StopWheels", &WheelManager::StopWheels)
      .Method("StartWheels", &WheelManager::StartWheels);
}

void WheelManager::OnEnable() {
  EventManager::StartListening("RestartByCollision", {this, &WheelManager::StopWheels});
  EventManager::StartListening("StartRewind", {this, &WheelManager::StartWheels});
}

void WheelManager::OnDisable() {
  EventManager::StopListening("RestartByCollision", {this, &WheelManager::StopWheels});
  EventManager::StopListening("StartRewind", {this, &WheelManager::StartWheels});
}

void WheelManager::OnFrame() {
  // While stopped, _lastAngle is not updated either, so the first frame after a restart steers by
  // all the yaw gained in between, up to the limit.
  if (!_canRotate) return;
  if (!Kept()) Keep();
  // A mover speed of 2 gives 600; a frame of 0.02 s then adds 0.02 * 600 * 5 = 60 degrees, taking
  // an angle of 330 to 30. Without a mover the angle stays put.
  _wheelSpeed = (mover_ ? mover_->speed : 0.0f) * SpeedCoeff;
  // Kept within one turn so a long drive keeps its precision; the rotation is the same.
  _wheelAngle = engine::Mathf::Repeat(_wheelAngle + engine::Time::deltaTime() * _wheelSpeed * 5.0f, 360.0f);
  // The wheels' rotations are worked out only if something reads them.
  const float angle = _wheelAngle;
  if (wheelsKept_) {
    for (std::size_t i = 0; i < rear_; ++i) kept_[i]->SetLocalRotationByEuler(angle, 0.0f, 0.0f);
  } else {
    TurnLookedUp(_wheels, angle, 0.0f);
  }
  // The yaw is read as 0..360, so crossing north gives a jump that the clamp keeps in bounds.
  const engine::Quaternion& local = transform().localRotation();
  if (!engine::Quaternion::Identical(local, yawOf_)) {
    yawOf_ = local;
    yaw_ = local.eulerAngles().y;
  }
  const float yaw = yaw_;
  // A yaw change of 2 degrees in a frame steers the front wheels by 20; from 6 degrees on they
  // stand at the limit of 60.
  const float steer = engine::Mathf::Clamp((yaw - _lastAngle) * 10.0f, -_maxWheelsDeltaY, _maxWheelsDeltaY);
  _lastAngle = yaw;
  if (wheelsKept_) {
    for (std::size_t i = rear_; i < rear_ + front_; ++i) kept_[i]->SetLocalRotationByEuler(angle, steer, 0.0f);
  } else {
    TurnLookedUp(_frontWheels, angle, steer);
  }
}

bool WheelManager::Kept() const {
  // The lengths must match before Holds runs, because it reads as many list entries as were kept.
  if (keptAt_ != engine::ObjectRegistry::drops() || !_splineMove.SameHandle(moverHandle_) ||
      _wheels.size() != keptRear_ || _frontWheels.size() != keptFront_)
    return false;
  return Holds(_wheels.data(), handles_.data(), keptRear_) &&
         Holds(_frontWheels.data(), handles_.data() + keptRear_, keptFront_);
}

bool WheelManager::Holds(const engine::Ref<engine::Transform>* list, const engine::Ref<engine::Transform>* handles,
                         std::size_t count) {
  // Two wheels a list, as every car has, take a test of their own.
  if (count == 2) return list[0].SameHandle(handles[0]) & list[1].SameHandle(handles[1]);
  for (std::size_t i = 0; i < count; ++i)
    if (!list[i].SameHandle(handles[i])) return false;
  return true;
}

void WheelManager::Keep() {
  moverHandle_ = _splineMove;
  mover_ = _splineMove.get();
  wheelsKept_ = _wheels.size() + _frontWheels.size() <= kKeptWheels;
  if (!wheelsKept_) {
    // The mover was already taken above and stays usable for this frame; only the wheels go
    // through TurnLookedUp.
    keptAt_ = ~std::uint64_t{0};
    return;
  }
  keptRear_ = static_cast<std::uint8_t>(_wheels.size());
  keptFront_ = static_cast<std::uint8_t>(_frontWheels.size());
  rear_ = 0;
  front_ = 0;
  std::size_t at = 0;
  for (const auto& ref : _wheels) {
    // Each handle is stored, null ones too, so Holds can compare by position, but kept_ takes only
    // wheels that exist. Rolling wheels {A, none} and front wheels {B, C} fill four handles and
    // give kept_ A, B, C with rear_ 1 and front_ 2.
    handles_[at++] = ref;
    if (engine::Transform* wheel = ref.get()) kept_[rear_++] = wheel;
  }
  for (const auto& ref : _frontWheels) {
    handles_[at++] = ref;
    // rear_ is final by now, so the front wheels follow the rolling ones without a gap, as the
    // second loop in OnFrame expects.
    if (engine::Transform* wheel = ref.get()) kept_[rear_ + front_++] = wheel;
  }
  keptAt_ = engine::ObjectRegistry::drops();
}

void WheelManager::TurnLookedUp(const std::vector<engine::Ref<engine::Transform>>& wheels,
                                float roll, float steer) {
  for (const auto& ref : wheels)
    if (engine::Transform* wheel = ref.get()) wheel->SetLocalRotationByEuler(roll, steer, 0.0f);
}

void WheelManager::StopWheels() { _canRotate = false; }

void WheelManager::StartWheels() { _canRotate = true; }

}  // namespace game
