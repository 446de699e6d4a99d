#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/PowerOptionValues.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

/// The garage's power tab for the selected owned vehicle: option buttons 0 to 5 buy performance
/// stages 0 to 4 one at a time, 6 buys a diesel engine and 7 snow tracks once, after which they
/// are switched on and off for free. The box shows the chosen option's title, stage and price in
/// money and gold; eight sliders show the vehicle's values at the bought stages and fully
/// upgraded. Every price shown is the price charged.
class PowerUpgrade : public engine::Component {
  TARMAC_COMPONENT(PowerUpgrade)
 public:
  static constexpr int kDieselOption = 6;
  static constexpr int kTracksOption = 7;
  /// Dialog number of "the diesel engine is not available for this vehicle".
  static constexpr int kNoDieselDialog = 2;

  /// Of the vehicle under `vehicleParent`, taken when enabled and after a rebuild.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  engine::Ref<DefaultData> defaultData;
  engine::Ref<SelectedVehicleSpawn> selectedVehicleSpawn;
  /// Its first child is the vehicle shown.
  engine::Ref<engine::Transform> vehicleParent;
  engine::Ref<engine::Slider> sliderMaxSpeed, sliderAcceleration, sliderHandling, sliderBrakes;
  engine::Ref<engine::Slider> sliderCarMaxSpeed, sliderCarMaxAcceleration, sliderCarMaxHandling, sliderCarMaxBrakes;
  /// Scales of the slider pairs.
  int maxSpeed = 300;
  int maxTorque = 4500;
  float maxHandling = 8.5f;
  float maxBrakes = 9.0f;
  engine::Ref<engine::SceneObject> upgradeBox, upgradeBoxContainer;
  engine::Ref<engine::SceneObject> staticBox, staticBoxContainer;
  engine::Ref<engine::Text> textTitle, textStage, textPriceMoney, textPriceGold;
  engine::Ref<engine::Text> textTitleStatic, textDescriptionStatic, textPriceMoneyStatic, textPriceGoldStatic;
  /// Taken from button 0's image at the first enable.
  engine::Color normalButtonColor = engine::Color::white();
  engine::Color activeButtonColor = engine::Color::white();
  bool fetched = false;
  /// Button i carries the option of type i.
  std::vector<engine::Ref<engine::Button>> buttons;
  /// Type of the option shown.
  int active = 0;
  engine::Ref<PowerOptionValues> option;
  /// Stages run 0 .. maxUpgrades; the last one reads "MAX".
  int maxUpgrades = 4;
  int previouslyActiveButton = 0;

  static void Describe(engine::ClassBuilder<PowerUpgrade>& c);
  void OnEnable() override;

  /// Handler of every option button: the selected button's option is shown.
  void ClickButon();
  void ClickButton(int button);
  void ClickBuyMoney();
  void ClickBuyGold();

  void SetActive();
  void RefreshBox();
  void RefreshSliders();
  void ShowBox();
  void RefreshStaticBox();
  void ReinstantiateVehicle();

  /// The bought stage of the shown option for the selected slot.
  int Stage() const;
  /// Money price of the next stage of options 0 to 5.
  int StagePrice() const;
  /// Money price of the diesel engine (6) or the snow tracks (7).
  int StaticPrice() const;
  /// Gold price of the diesel engine or the tracks: a hundredth of the option's price, for both.
  int StaticGoldPrice() const;

 private:
  PowerOptionValues* OptionOf(int button) const;
  /// Takes the builder and stock values of the panel's vehicle, forgetting the ones it had.
  void TakeVehicle();
  /// One purchase of the shown option; `gold` pays in gold.
  void Buy(bool gold);
  /// Buys or switches the diesel engine or the tracks.
  void BuyStatic(bool gold);
};

}  // namespace game
