#include "game/driving/WheelManager.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"

namespace game {
namespace {

/// The roll of a wheel turned by `angle`, in the normalised form a wheel's rotation takes of it,
/// kept for the angles turned last and shared by every car: cars that move alike turn their
/// wheels through the very same angles, and working out a roll is the costly part of their frame.
const engine::Quaternion& RollOf(float angle) {
  struct Slot {
    std::uint32_t angle = 0;
    bool used = false;
    engine::Quaternion roll;
  };
  constexpr std::uint32_t kSlots = 256;
  static Slot slots[kSlots];
  const auto bits = std::bit_cast<std::uint32_t>(angle);
  Slot& slot = slots[(bits ^ (bits >> 13)) % kSlots];
  if (!slot.used || slot.angle != bits) slot = {bits, true, engine::Quaternion::Euler(angle, 0.0f, 0.0f).normalized()};
  return slot.roll;
}

}  // namespace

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
  if (!_canRotate) return;
  const engine::WaypointMover* mover = mover_.get(_splineMove);
  _wheelSpeed = (mover ? mover->speed : 0.0f) * SpeedCoeff;
  // Kept within one turn so a long drive keeps its precision; the rotation is the same.
  _wheelAngle = engine::Mathf::Repeat(_wheelAngle + engine::Time::deltaTime() * _wheelSpeed * 5.0f, 360.0f);
  if (!rolled_ || std::memcmp(&_wheelAngle, &rollAngle_, sizeof rollAngle_) != 0) {
    rollAngle_ = _wheelAngle;
    roll_ = RollOf(_wheelAngle);
    rolled_ = true;
  }
  // The first wheel of a rotation takes its normalised form (the roll's comes kept); the others
  // copy that wheel's result.
  engine::Transform* rolling = nullptr;
  std::size_t index = 0;
  auto turn = [this, &index](const std::vector<engine::Ref<engine::Transform>>& wheels, const engine::Quaternion& q,
                             bool unit, engine::Transform*& first) {
    for (const auto& ref : wheels) {
      engine::Transform* wheel = Wheel(index++, ref);
      if (!wheel) continue;
      if (first) {
        wheel->CopyLocalRotation(*first);
      } else {
        if (unit) wheel->SetNormalizedLocalRotation(q);
        else wheel->SetLocalRotation(q);
        first = wheel;
      }
    }
  };
  turn(_wheels, roll_, true, rolling);
  // The yaw is read as 0..360, so crossing north gives a jump that the clamp keeps in bounds.
  const engine::Quaternion& local = transform().localRotation();
  if (!engine::Quaternion::Identical(local, yawOf_)) {
    yawOf_ = local;
    yaw_ = local.eulerAngles().y;
  }
  const float yaw = yaw_;
  const float steer = engine::Mathf::Clamp((yaw - _lastAngle) * 10.0f, -_maxWheelsDeltaY, _maxWheelsDeltaY);
  _lastAngle = yaw;
  // Without steering (a +0 exactly) the front wheels take the very rotation of the rear ones.
  const bool straight = steer == 0.0f && !std::signbit(steer);
  if (straight) {
    turn(_frontWheels, roll_, true, rolling);
  } else {
    engine::Transform* steering = nullptr;
    turn(_frontWheels, engine::Quaternion::Euler(_wheelAngle, steer, 0.0f), false, steering);
  }
}

void WheelManager::StopWheels() { _canRotate = false; }

void WheelManager::StartWheels() { _canRotate = true; }

}  // namespace game
