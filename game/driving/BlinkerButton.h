#pragma once
#include "engine/core/Component.h"
#include "engine/packages/IndicatorState.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The HUD blinker button's own part: it switches the player's vehicle's indicator before the
/// button's next binding (the spawner's blinker handler) reads it. A press turns its side on,
/// or off when that side is already on; hazard lights become its side.
class BlinkerButton : public engine::Component {
  TARMAC_COMPONENT(BlinkerButton)
 public:
  /// The side this button switches: 1 right, 2 left (the package's indicator numbers).
  engine::IndicatorState side = engine::IndicatorState::Left;

  static void Describe(engine::ClassBuilder<BlinkerButton>& c);
  /// Switches the indicator of VehicleSpawner::instance's vehicle; without one it does nothing.
  void Press();
};

}  // namespace game
