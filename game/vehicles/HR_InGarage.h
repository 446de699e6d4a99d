#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/packages/CarController.h"

namespace game {

/// Keeps a vehicle's engine off and silent while it stands in a garage scene (any scene whose
/// lower-cased name contains "garage").
class HR_InGarage : public engine::Component {
  TARMAC_COMPONENT(HR_InGarage)
 public:
  /// The vehicle-physics controller of this object (taken when the component is created).
  engine::Ref<engine::CarController> carController;

  void OnCreate() override;
  void OnStart() override;

 private:
  /// In a garage scene: engine off, engine sound volume 0.
  void SilenceInGarage();
};

}  // namespace game
