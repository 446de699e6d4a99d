#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace game {

class FrontRearButtons;
class VehicleBuilder;

/// The older tyres panel: per axle, steps through the vehicle's tyre variants with previous and
/// next buttons and shows each on the vehicle at once with its price ("Owned" or plain digits).
class Tires : public engine::Component {
  TARMAC_COMPONENT(Tires)
 public:
  /// Builder of the vehicle under `vehicleParent`, taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  engine::Ref<FrontRearButtons> frontRearButtons;
  /// Child 0 is the shown vehicle.
  engine::Ref<engine::Transform> vehicleParent;
  engine::Ref<engine::Text> priceText;
  /// Shown variant per axle.
  int activeFront = 0;
  int activeRear = 0;
  bool activeFrontView = true;

  static void Describe(engine::ClassBuilder<Tires>& c);
  void OnEnable() override;

  void ClickFront();
  void ClickRear();
  void ClickPrevious();
  void ClickNext();
  /// Writes variant `active` of an axle into the working copy and shows the working copy.
  void ShowTires(int active, bool front);
  void ShowPrice(int active, bool front);

 private:
  /// Number of tyre variants of an axle (its left-hand list).
  int Count(bool front) const;
};

}  // namespace game
