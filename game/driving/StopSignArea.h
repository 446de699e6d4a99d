#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game::Curbside {

/// A stop-sign zone: the vehicle must come to a stop (speed 0.3 or less) inside it. It asks the
/// vehicle spawner to watch for the stop ("CheckSpeed") when the vehicle enters, judges once (at
/// the stop, or on the frame after the vehicle left without stopping) and then deactivates.
class StopSignArea : public engine::Component {
  TARMAC_COMPONENT(StopSignArea)
 public:
  /// Points passed with the stop and with the no-stop message.
  static constexpr int correctPoints = 0;
  static constexpr int minusPoints = 0;

  /// The vehicle entered and the zone has not judged yet.
  bool _isEntered = false;
  /// The vehicle stopped during this entry.
  bool wasStopped = false;
  /// The vehicle has left after entering.
  bool canExit = false;

  static void Describe(engine::ClassBuilder<StopSignArea>& c);
  void OnEnable() override;
  void OnDisable() override;
  /// Keeps the zone undrawn.
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Judges a departure without a stop once the vehicle has left.
  void OutOfCollider();
  /// The spawner saw the vehicle stop ("SpeedStopped").
  void SpeedStopped();
};

}  // namespace game::Curbside
