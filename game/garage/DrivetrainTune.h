#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/HoldRepeat.h"

namespace game {

class FrontRearButtons;
class SelectedVehicleSpawn;
class Suspension;
class VehicleBuilder;

/// The suspension tuning tab: for the axle type installed on the shown vehicle's front or rear
/// axle, plus and minus move one tuning value at a time (axle width, damping, camber, spring
/// force, travel and two rear-only values). Each change is stored at once under the installed
/// axle type and the vehicle's Suspension reloads. The range of every value widens with the
/// stage bought for that axle type (0 to 4, each opening a further fifth of the span).
class DrivetrainTune : public engine::Component {
  TARMAC_COMPONENT(DrivetrainTune)
 public:
  /// The range and step of an option on an axle at a stage; `shown` is false where the option
  /// has no range (the rear-only options on the front axle, numbers past the last option).
  struct Range {
    bool shown = false;
    bool wholeNumbers = false;
    float min = 0.0f, max = 0.0f, step = 0.0f;
  };

  /// Of the vehicle shown (child 0 of `vehicleParent`), taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  engine::Ref<Suspension> suspension;
  /// The panel's spawner, which rebuilds the vehicle.
  engine::Ref<SelectedVehicleSpawn> selectedVehicleSpawn;
  engine::Ref<FrontRearButtons> frontRearButtons;
  engine::Ref<engine::Transform> vehicleParent;
  /// The value of the active option.
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> textTitle, textStage, textPriceMoney, textPriceGold;
  engine::Color normalButtonColor = engine::Color::white();
  engine::Color activeButtonColor = engine::Color::white();
  /// Option buttons 0-6, named after the values they store (spaces are dropped).
  std::vector<engine::Ref<engine::Button>> buttons;
  /// Stage s costs `price` + s × `priceIncrement`.
  int price = 0, priceIncrement = 0;
  /// The option shown.
  int active = 0;
  int maxUpgrades = 4;
  bool activeFrontView = true;
  /// "FRONT SUSPENSION" or "REAR SUSPENSION".
  std::string title;
  /// The plus button's upper limit (the slider's maximum).
  float currentMax = 0.0f;
  /// The next enable goes back to option 0 and the front axle.
  bool resetActive = true;
  /// The next frame finishes the enable.
  bool onEnabled = false;
  /// The slider's value label (its child text).
  engine::Ref<engine::Text> sliderValue;
  /// The hold of plus or minus (pressed, which of the two, its frames).
  HoldRepeat hold;

  static void Describe(engine::ClassBuilder<DrivetrainTune>& c);
  void OnEnable() override;
  void OnFrame() override;

  void ClickFront();
  void ClickRear();
  /// Makes option `active` the one shown.
  void ClickButon(int active);
  void ClickPlusButton();
  void ClickMinusButton();
  void ClickPressedPlus();
  void ClickPressedMinus();
  void ClickPressedReleased();
  void BuyStageMoney();
  void BuyStageGold();
  /// Rebuilds the vehicle and enables the screen again, keeping the option.
  void ReinstantiateVehicle();
  /// Only the label follows a dragged slider.
  void SliderChangeValue(float value);

  /// Colours the option buttons and redraws the box of the active one.
  void SetActive();
  /// The slider, the stage and the price of the shown axle type.
  void RefreshBox();
  /// Sets the slider up for the active option on the shown axle.
  void RefreshSliders();
  /// The rear-only options' buttons show in the rear view only.
  void ShowHideButtons();
  /// Stores `value` under the option's name and reloads the vehicle's suspension.
  void RefreshVehicle(float value, bool wholeNumbers);
  /// The stage name followed by "_" and the active button's name without spaces.
  std::string GetOptionName();
  /// "FrontAxle" or "RearAxle" with the installed index of the shown axle; sets `title`.
  std::string GetStageName();
  /// The range of `option` on an axle at `stage` for the vehicle's Suspension values.
  static Range OptionRange(const Suspension& suspension, int option, bool front, int stage, int maxStages);
  /// The bought stage of the shown axle type.
  int Stage();

 private:
  /// Takes the builder and suspension of the panel's vehicle where they are not set (or went
  /// with a rebuilt vehicle); the ones it has stay.
  void TakeMissingVehicleParts();
  /// The enable sequence, also after a rebuild.
  void Enable();
  /// The money price of buying the stage after `stage`.
  int StagePrice(int stage) const;
  void BuyStage(bool gold);
  void ShowLabel(float value);
};

}  // namespace game
