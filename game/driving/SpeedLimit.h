#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// A speed-limit sign: the vehicle entering its volume puts its limit in force and on the HUD
/// (typed "SetSpeedLimit"). It stays active; the last sign entered rules.
class SpeedLimit : public engine::Component {
  TARMAC_COMPONENT(SpeedLimit)
 public:
  /// The sign's limit, in the vehicle package's speed unit.
  int speedLimit = 50;

  static void Describe(engine::ClassBuilder<SpeedLimit>& c);
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
