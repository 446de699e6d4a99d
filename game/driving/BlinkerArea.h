#pragma once
#include "engine/core/Component.h"
#include "game/driving/BlinkerType.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// A blinker zone: the blinker of its side must already be on, as the player's button last set
/// it, when the vehicle enters. It judges at the vehicle's first exit and then deactivates.
class BlinkerArea : public engine::Component {
  TARMAC_COMPONENT(BlinkerArea)
 public:
  /// Points passed with the correct and with the wrong message.
  static constexpr int correctPoints = 0;
  static constexpr int minusPoints = 0;
  /// A departure without the blinker counts (and is reported) as a mistake.
  static constexpr bool enableMinusPoints = true;

  /// The side the zone asks for.
  BlinkerType _blinkerType = BlinkerType::LeftBlinker;
  /// The blinker of that side was on when the vehicle entered.
  bool wasBlinkerActive = false;

  static void Describe(engine::ClassBuilder<BlinkerArea>& c);
  /// Keeps the zone undrawn.
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
