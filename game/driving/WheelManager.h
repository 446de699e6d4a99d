#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/KeptPointer.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/packages/WaypointMover.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Turns a traffic car's visual wheels with its mover's speed and steers the front ones with
/// the car's turning (its change of yaw since the previous frame).
class WheelManager : public engine::Component {
  TARMAC_COMPONENT(WheelManager)
 public:
  /// Mover speed to wheel speed.
  static constexpr float SpeedCoeff = 300.0f;
  /// Steering limit in degrees.
  static constexpr float _maxWheelsDeltaY = 60.0f;

  /// Wheels that only roll.
  std::vector<engine::Ref<engine::Transform>> _wheels;
  /// Wheels that roll and steer.
  std::vector<engine::Ref<engine::Transform>> _frontWheels;
  /// The mover whose speed drives the wheels.
  engine::Ref<engine::WaypointMover> _splineMove;
  /// Rolling angle in degrees.
  float _wheelAngle = 0.0f;
  float _wheelSpeed = 0.0f;
  /// The object's local yaw in the previous frame.
  float _lastAngle = 0.0f;
  bool _canRotate = true;

  static void Describe(engine::ClassBuilder<WheelManager>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void StopWheels();
  void StartWheels();

 private:
  /// Whether the wheels kept last still are the ones the lists' handles read: the registry
  /// dropped nothing since and the lists hold the very same handles. Checked once a frame
  /// instead of once a wheel; a handle that read null goes on reading null meanwhile.
  bool WheelsKept() const;
  /// Looks the lists' wheels up and keeps them; false when there are more than it keeps.
  bool KeepWheels();
  /// Sets `unit` on the wheels the handles read now, one lookup each (lists longer than the
  /// kept ones).
  static void TurnLookedUp(const std::vector<engine::Ref<engine::Transform>>& wheels, const engine::Quaternion& unit);

  static constexpr std::size_t kKeptWheels = 4;
  /// The registry's drop count when the wheels were kept; none matches before the first.
  std::uint64_t wheelsAt_ = ~std::uint64_t{0};
  std::uint8_t keptRear_ = 0;
  std::uint8_t keptFront_ = 0;
  /// The wheels the kept handles read, the rolling ones first, the missing ones left out.
  std::uint8_t rear_ = 0;
  std::uint8_t front_ = 0;
  std::array<engine::Transform*, kKeptWheels> kept_{};
  std::array<engine::Ref<engine::Transform>, kKeptWheels> handles_;
  engine::KeptPointer<engine::WaypointMover> mover_;
  /// The rolling angle of the last roll worked out, and that roll (normalised): a car that stands
  /// keeps it.
  bool rolled_ = false;
  float rollAngle_ = 0.0f;
  engine::Quaternion roll_;
  /// The local rotation whose yaw was read last (all zeros: none yet, no rotation is that), and
  /// that yaw: a car keeps its rotation bit for bit along a stretch of its path.
  engine::Quaternion yawOf_{0.0f, 0.0f, 0.0f, 0.0f};
  float yaw_ = 0.0f;
};

}  // namespace game
