#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/FrontRearButtons.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/ui/HoldRepeat.h"
#include "game/vehicles/Suspension.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

/// The garage's wheels tab for the selected owned vehicle: on the front or rear axle the player
/// moves the wheel width, wheel radius or rim size with plus and minus (repeating while held)
/// inside a range that widens with the axle's bought wheel stage (0 to 4, bought in money or
/// gold). Each step is stored at once and shown on the vehicle; a radius change rebuilds the
/// vehicle, after which radius steps wait 30 frames. Dragging the slider only moves its label.
class WheelsAndTires : public engine::Component {
  TARMAC_COMPONENT(WheelsAndTires)
 public:
  static constexpr int kWidth = 0;
  static constexpr int kRadius = 1;
  static constexpr int kRimSize = 2;

  /// Of the vehicle under `vehicleParent`, taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  engine::Ref<Suspension> suspension;
  engine::Ref<SelectedVehicleSpawn> selectedVehicleSpawn;
  engine::Ref<FrontRearButtons> frontRearButtons;
  /// Its first child is the vehicle shown.
  engine::Ref<engine::Transform> vehicleParent;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> textTitle, textStage, textPriceMoney, textPriceGold;
  engine::Color normalButtonColor = engine::Color::white();
  engine::Color activeButtonColor = engine::Color::white();
  /// Option buttons 0 (width), 1 (radius), 2 (rim size).
  std::vector<engine::Ref<engine::Button>> buttons;
  /// Stage price: price + stage × priceIncrement.
  int price = 0;
  int priceIncrement = 0;
  int active = 0;
  int maxUpgrades = 4;
  bool activeFrontView = true;
  /// Box title of the shown axle.
  std::string title;
  /// The highest value plus may reach at the bought stage.
  float currentMax = 0.0f;
  /// The next enable shows option 0 on the front axle.
  bool resetActive = true;
  /// The value label (the slider's first text child).
  engine::Ref<engine::Text> sliderValue;
  bool clickFront = true;
  /// The hold of plus or minus (pressed, which of the two, its frames).
  HoldRepeat hold;
  /// Radius steps are allowed (false for clickThreshold frames after a rebuild).
  bool canClick = true;
  int clickCounter = 0;
  int clickThreshold = 30;

  static void Describe(engine::ClassBuilder<WheelsAndTires>& c);
  void OnEnable() override;
  void OnFrame() override;

  void ClickFront();
  void ClickRear();
  /// Handler of the option buttons; `active` is the option number.
  void ClickButon(int active);
  void ClickPlusButton();
  void ClickMinusButton();
  void ClickPressedPlus();
  void ClickPressedMinus();
  void ClickPressedReleased();
  void BuyStageMoney();
  void BuyStageGold();
  /// Rebuilds the vehicle after a radius change; does nothing for the other options.
  void ReinstantiateVehicle();
  /// Only the label follows a dragged slider.
  void SliderChangeValue(float value);

  void SetActive();
  void RefreshBox();
  void RefreshSliders();
  /// Stores `value` under the option's name (truncated to an int when `wholeNumbers`) and shows it.
  void RefreshVehicle(float value, bool wholeNumbers);
  /// "Front" or "Rear" followed by the option word ("FrontWheelsWidth").
  std::string GetOptionName() const;
  /// Sets `title` and returns the axle's stage name ("FrontWheels").
  std::string GetStageName();
  /// The bought wheel stage of the shown axle.
  int Stage();
  /// Money price of the shown axle's next stage.
  int StagePrice();

 private:
  /// Takes the builder and suspension of the panel's vehicle, forgetting the ones it had.
  void TakeVehicle();
  /// The enable sequence, also after a rebuild.
  void Enable();
  void Step(bool plus);
  /// The highest value a step may store at the bought stage: `currentMax`, for whole numbers
  /// the whole number below it.
  float Reach() const;
  void BuyStage(bool gold);
};

}  // namespace game
