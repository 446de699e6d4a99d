#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneController.h"
#include "game/garage/CustomizeController.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

/// The working copy of the selected owned vehicle's customisation in the garage. The customise
/// screens write it, vehicles show it instead of their saved look while `modified` holds, and
/// paying writes it to the slot. Colours are "#RRGGBB" texts (the smoke colour may carry an
/// alpha pair); an empty text is no colour.
class TempCustomize : public engine::Component {
  TARMAC_COMPONENT(TempCustomize)
 public:
  /// The garage's working copy; a later copy destroys its own object.
  static inline engine::Ref<TempCustomize> instance;

  /// Factor of the multiplied items of the bill.
  float priceMultiplier = 1.0f;
  /// A customisation is in progress: vehicles show the working copy.
  bool modified = false;
  /// Read the body-part lists from the slot at the next enable.
  bool fetchBodyMods = false;
  /// The bill in money.
  int totalPrice = 0;
  /// The next bill is free (set by back-to-stock).
  bool backToStock = false;
  /// Window transparency.
  float windowTint = 0.0f;
  /// Chosen variant per body-part group, in the builder's group order.
  std::vector<int> bodyMods;
  /// Colour per body-part group, same order.
  std::vector<std::string> bodyModColors;
  std::string bodyColor;
  /// 1 when the metallic finish is chosen.
  int bodyColorMetallic = 0;
  /// Colour of the lights' flares.
  std::string lightsColor;
  int frontRims = 0;
  int rearRims = 0;
  std::string frontRimsColor;
  std::string rearRimsColor;
  int frontTires = 0;
  int rearTires = 0;
  /// Wrap number in the scene's wrap registry.
  int wrap = 0;
  std::string wrapColor;
  float wrapTileX = 0.0f;
  float wrapTileY = 0.0f;
  float wrapOffsetX = 0.0f;
  float wrapOffsetY = 0.0f;
  /// Wheel-smoke colour.
  std::string smokeColor;

  /// Price list used when the scene has no customise screen instance.
  engine::Ref<CustomizeController> customizeController;
  /// Switched to panel 0 after paying.
  engine::Ref<SceneController> sceneController;
  /// Its first child is the vehicle on show.
  engine::Ref<engine::Transform> vehicleParent;
  /// The pay-with-money and pay-with-gold buttons.
  engine::Ref<engine::SceneObject> applyModsMoney;
  engine::Ref<engine::SceneObject> applyModsGold;
  /// The bill in money and in gold.
  engine::Ref<engine::Text> textPriceMoney;
  engine::Ref<engine::Text> textPriceGold;
  /// The builder of the vehicle on show, taken by RefreshWorkingCopy.
  engine::Ref<VehicleBuilder> vehicleBuilder;

  static void Describe(engine::ClassBuilder<TempCustomize>& c);
  void OnCreate() override;
  /// Recomputes the bill for the vehicle on show.
  void OnEnable() override;
  /// Ends the customisation without paying: the values stay, no vehicle shows them any more.
  void RemoveCustomized();

  /// Starts a customisation of `Data.selectedVehicle` from its saved look.
  void ResetToSaved();
  /// Copies the slot's saved look into the working copy.
  void SetSavedData();
  /// Takes the builder of the vehicle on show and recomputes the bill; reads the body-part lists
  /// from the slot when `fetchBodyMods` asks for it.
  void RefreshWorkingCopy();
  /// Rebuilds `bodyMods` and `bodyModColors` from the slot, in the builder's group order.
  void GetBodyMods();
  /// Grows `bodyMods` and `bodyModColors` to one entry per body-part group of `builder`: a
  /// group they miss takes `slot`'s saved variant and colour. Longer lists are kept, since the
  /// working copy is also shown on vehicles of other templates.
  void EnsureGroups(const VehicleBuilder& builder, int slot);
  void RefreshEverything();
  /// The template's stock look; the next bill is free.
  void ResetOEM();
  /// A random look (never variant 0 of rims and tyres).
  void RandomSetup();
  /// Pays the bill in money; too little money opens the not-enough-funds dialog.
  void ApplyModsMoney();
  /// Pays the bill in gold (a hundredth of the money price).
  void ApplyModsGold();
  void Back();
  /// Recomputes `totalPrice` from what differs from the saved slot, and shows it.
  void CalculateTotalPrice();
  /// Shows the pay-with-money button and the bill ("FREE" when `isFree` or nothing is due), and
  /// beside it the pay-with-gold button with the gold price when something is due.
  void ShowGUI(bool isFree);
  /// Hides both pay buttons.
  void HideGUI();

 private:
  /// Pays the bill in gold or money, then applies the working copy.
  void Pay(bool gold);
  /// Writes the whole working copy to the slot, then closes the customisation on panel 0.
  void ApplyMods();
  /// The builder of the first child of `vehicleParent`, or null.
  VehicleBuilder* BuilderOnShow() const;
};

}  // namespace game
