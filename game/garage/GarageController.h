#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneController.h"
#include "game/garage/PivotViewRig.h"
#include "game/vehicles/VehicleType.h"

namespace game {

/// The vehicle shop of one vehicle type: a carousel of display vehicles (child i = catalogue
/// template i of `type`) with a money price and its gold equivalent. Buying appends an owned
/// record of the shown model and goes back to the main panel; a model can be bought any number
/// of times.
class GarageController : public engine::Component {
  TARMAC_COMPONENT(GarageController)
 public:
  /// Orbit camera of the shop; its target follows the carousel.
  engine::Ref<PivotViewRig> uoc;
  engine::Ref<SceneController> sceneController;
  /// Display vehicles in the catalogue order of `type`; each carries a DefaultData.
  engine::Ref<engine::Transform> vehiclesParent;
  VehicleType type = VehicleType::Truck;
  /// Money price per display vehicle.
  std::vector<int> price;
  engine::Ref<engine::Text> priceCoins;
  engine::Ref<engine::Text> priceGold;
  /// Display vehicle shown.
  int active = 0;
  /// Orbit camera rotation when the shop was created.
  engine::Quaternion startCameraRotation;

  static void Describe(engine::ClassBuilder<GarageController>& c);
  void OnCreate() override;
  void OnEnable() override;

  /// Shows display vehicle `active`, points the camera at it and writes its prices.
  void ResetVehicles();
  /// Activates child `vehicle` and deactivates every other active one.
  void ShowVehicle(int vehicle);
  void RefreshGUI();
  void PreviousVehicle();
  void NextVehicle();
  /// Buys the shown model for its money price; too little money opens the not-enough dialog.
  void BuyVehicleMoney();
  /// Buys the shown model for its gold price (a hundredth of the money price).
  void BuyVehicleGold();
  void BackToMainMenu();
  void ShowAllVehicles();
  void HideAllVehicles();
  /// Has nothing to do: the display vehicles are scene content.
  void GetAllVehicles();

  /// The money price of display vehicle `vehicle`; -1 (not for sale) when it has none.
  int PriceOf(int vehicle) const;

 private:
  int Count() const { return vehiclesParent ? vehiclesParent->childCount() : 0; }
  /// Display vehicle `active` has a price and the defaults a record is written from (logged
  /// when not).
  bool ForSale() const;
  /// Pays display vehicle `active` in gold or money, appends its record and goes to panel 0.
  void BuyVehicle(bool gold);
  /// Appends the owned record of display vehicle `active`.
  void Buy();
  void PointCamera();
};

}  // namespace game
