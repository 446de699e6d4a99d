#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/packages/ColorPicker.h"
#include "engine/ui/Text.h"

namespace game {

class FrontRearButtons;
class VehicleBuilder;

/// The older rims panel: per axle, steps through the vehicle's rim variants with previous and
/// next buttons, shows each on the vehicle at once with its price ("Owned" or plain digits) and
/// takes a rim colour from a picker. It writes the working copy; nothing is paid here.
class Rims : public engine::Component {
  TARMAC_COMPONENT(Rims)
 public:
  /// The scene's rims panel; a later copy destroys its own object.
  static inline engine::Ref<Rims> instance;

  /// Builder of the vehicle under `vehicleParent`, taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  engine::Ref<FrontRearButtons> frontRearButtons;
  /// Child 0 is the shown vehicle.
  engine::Ref<engine::Transform> vehicleParent;
  /// Rim colour; its picks go to SetColor.
  engine::Ref<engine::ColorPicker> colorPicker;
  engine::Ref<engine::Text> priceText;
  /// Shown variant per axle.
  int activeFront = 0;
  int activeRear = 0;
  bool activeFrontView = true;
  /// Colour texts picked on this visit per axle, empty when none.
  std::string currentColorFront;
  std::string currentColorRear;

  static void Describe(engine::ClassBuilder<Rims>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickFront();
  void ClickRear();
  void ClickPrevious();
  void ClickNext();
  void SetColor(const engine::Color& picked);
  /// The picker shows the working copy's front rim colour.
  void SetStartColor();
  /// Writes variant `active` of an axle into the working copy and shows the working copy.
  void ShowRims(int active, bool front);
  void ShowPrice(int active, bool front);
  /// Writes this visit's colour of the shown axle again, when one was picked.
  void RefreshColor();

 private:
  /// Number of rim variants of an axle (its left-hand list).
  int Count(bool front) const;
  /// Writes `color` to the shown axle's working copy and builder.
  void ApplyColor(const std::string& color);
  engine::Signal<engine::Color>::Handle listener_ = 0;
};

}  // namespace game
