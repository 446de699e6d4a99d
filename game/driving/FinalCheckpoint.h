#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/driving/ParkingZone.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The route's parking box: each time both parking sensors of the vehicle have come inside it,
/// it raises "CheckParking" once; the vehicle spawner then tests the speed.
class FinalCheckpoint : public engine::Component {
  TARMAC_COMPONENT(FinalCheckpoint)
 public:
  /// The box's two sensor zones.
  engine::Ref<ParkingZone> _frontZone;
  engine::Ref<ParkingZone> _rearZone;
  /// "CheckParking" was raised for the current occupancy.
  bool _eventIsCalled = false;

  static void Describe(engine::ClassBuilder<FinalCheckpoint>& c);
  void OnFrame() override;
};

}  // namespace game
