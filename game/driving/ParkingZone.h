#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "game/driving/ParkingZoneType.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// One sensor zone of a box (a wait point or the parking box): it tells whether the vehicle's
/// parking sensor of its kind is inside, and raises "OutOfWaitPoint" when that sensor leaves.
class ParkingZone : public engine::Component {
  TARMAC_COMPONENT(ParkingZone)
 public:
  /// The sensor it counts.
  ParkingZoneType _type = ParkingZoneType::Default;
  /// A counted sensor is inside.
  bool _isEntered = false;

  static void Describe(engine::ClassBuilder<ParkingZone>& c);
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Whether a counted sensor is inside.
  bool GetState() const { return _isEntered; }

 private:
  /// Whether a collider is a sensor of this zone's kind.
  bool Counts(const engine::Collider& other) const;
};

}  // namespace game
