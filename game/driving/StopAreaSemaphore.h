#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game::Curbside {

/// A red-light collider of a traffic light: active while its light is red (and through the
/// yellow second after), it tells the crossing zones that the vehicle ran the light.
class StopAreaSemaphore : public engine::Component {
  TARMAC_COMPONENT(StopAreaSemaphore)
 public:
  static void Describe(engine::ClassBuilder<StopAreaSemaphore>& c);
  /// Keeps the collider undrawn.
  void OnStart() override;
  /// The vehicle touched it: raises "SemaphoreInfraction".
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::Curbside
