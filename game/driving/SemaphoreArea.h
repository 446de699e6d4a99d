#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// A traffic-light crossing zone: when the vehicle leaves it, it reports whether a red-light
/// collider was touched while the vehicle was inside. It stays active and judges every pass.
class SemaphoreArea : public engine::Component {
  TARMAC_COMPONENT(SemaphoreArea)
 public:
  /// Points passed with the respected and with the red-light message.
  static constexpr int correctPoints = 0;
  static constexpr int minusPoints = 0;

  /// A red-light collider was touched while the vehicle was inside.
  bool infraction = false;
  /// A vehicle collider is inside.
  bool insideCollider = false;

  static void Describe(engine::ClassBuilder<SemaphoreArea>& c);
  void OnEnable() override;
  void OnDisable() override;
  /// Keeps the zone undrawn.
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// A red-light collider was touched ("SemaphoreInfraction").
  void Infraction();
};

}  // namespace game
