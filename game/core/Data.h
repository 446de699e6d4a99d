#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// The garage-side state of the running game, for the life of the process. Placed in the
/// garage scene as a component, it clears the selection each time the garage starts, before
/// anything that depends on it.
class Data : public engine::Component {
  TARMAC_COMPONENT(Data)
 public:
  /// Owned-vehicle slot selected in the garage; -1 when none.
  static inline int selectedVehicle = -1;
  /// Multiplier of challenge and crate rewards.
  static inline int bonusMultiplier = 4;
  /// Price step per owned slot.
  static inline int priceIncrease = 750;

  static void Describe(engine::ClassBuilder<Data>& c);
  void OnStart() override;
};

}  // namespace game
