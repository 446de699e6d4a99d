#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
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
  /// Whether what was kept last still is what the handles read: the registry dropped nothing
  /// since, and the mover's handle and the lists' handles are the very ones kept. Checked once a
  /// frame for the mover and every wheel; a handle that read null goes on reading null meanwhile.
  bool Kept() const;
  /// Looks the mover and the lists' wheels up and keeps them; lists longer than the wheels it
  /// keeps are looked up again every frame.
  void Keep();
  /// Whether the `count` handles of `list` are the very `handles` (count <= kKeptWheels).
  static bool Holds(const engine::Ref<engine::Transform>* list, const engine::Ref<engine::Transform>* handles,
                    std::size_t count);
  /// Rolls and steers the wheels the handles read now, one lookup each (lists longer than the
  /// kept ones).
  static void TurnLookedUp(const std::vector<engine::Ref<engine::Transform>>& wheels, float roll, float steer);

  static constexpr std::size_t kKeptWheels = 4;
  // What a frame reads first, together: the check of what was kept, then the mover and wheels.
  /// The registry's drop count when the mover and wheels were kept; none matches before the
  /// first, nor while the lists are longer than the wheels kept.
  std::uint64_t keptAt_ = ~std::uint64_t{0};
  engine::Ref<engine::WaypointMover> moverHandle_;
  engine::WaypointMover* mover_ = nullptr;
  /// The lists' lengths when kept.
  std::uint8_t keptRear_ = 0;
  std::uint8_t keptFront_ = 0;
  /// The wheels the kept handles read, the rolling ones first, the missing ones left out.
  std::uint8_t rear_ = 0;
  std::uint8_t front_ = 0;
  /// Whether the wheels are kept (the lists are no longer than kKeptWheels together).
  bool wheelsKept_ = false;
  std::array<engine::Ref<engine::Transform>, kKeptWheels> handles_;
  std::array<engine::Transform*, kKeptWheels> kept_{};
  /// The local rotation whose yaw was read last (all zeros: none yet, no rotation is that), and
  /// that yaw: a car keeps its rotation bit for bit along a stretch of its path.
  engine::Quaternion yawOf_{0.0f, 0.0f, 0.0f, 0.0f};
  float yaw_ = 0.0f;
};

}  // namespace game
