/*
 * Runs a shop carousel in which one index, `active`, selects the display vehicle, its price and
 * the template bought. Stepping changes the index and then calls ResetVehicles, which brings the
 * visible child, the camera target and the price labels in line with it. A purchase passes through
 * BuyVehicle, which checks, takes the payment, writes the record and leaves for the main panel, in
 * that order.
 */
#include "game/garage/GarageController.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/OwnedVehicles.h"

namespace game {

TARMAC_REGISTER_COMPONENT(GarageController, engine::Component)

void GarageController::Describe(engine::ClassBuilder<GarageController>& c) {
  using C = GarageController;
  c.Field("uoc", &C::uoc)
      .Field("SceneController", &C::sceneController)
      .Field("vehiclesParent", &C::vehiclesParent)
      // "type" names a component's class in content, so the field goes by another key there.
      .Field("vehicleType", &C::type)
      .Field("price", &C::price)
      .Field("priceCoins", &C::priceCoins)
      .Field("priceGold", &C::priceGold)
      .Field("active", &C::active)
      .Method("ResetVehicles", &C::ResetVehicles)
      .Method("ShowVehicle", &C::ShowVehicle)
      .Method("RefreshGUI", &C::RefreshGUI)
      .Method("PreviousVehicle", &C::PreviousVehicle)
      .Method("NextVehicle", &C::NextVehicle)
      .Method("BuyVehicleMoney", &C::BuyVehicleMoney)
      .Method("BuyVehicleGold", &C::BuyVehicleGold)
      .Method("BackToMainMenu", &C::BackToMainMenu)
      .Method("ShowAllVehicles", &C::ShowAllVehicles)
      .Method("HideAllVehicles", &C::HideAllVehicles)
      .Method("GetAllVehicles", &C::GetAllVehicles);
}

void GarageController::OnCreate() {
  ResetVehicles();
  if (uoc) startCameraRotation = uoc->transform().rotation();
}

// Coming back with another vehicle shown starts the shop over at vehicle 0 with the camera
// rotation saved in OnCreate. With vehicle 0 already shown, only the camera target is set again.
void GarageController::OnEnable() {
  if (active != 0) {
    active = 0;
    ResetVehicles();
    if (uoc) uoc->transform().SetRotation(startCameraRotation);
    return;
  }
  // The garage's one orbit camera looked at another panel's vehicle meanwhile: look at the
  // shown one again, from where the player left it.
  PointCamera();
}

void GarageController::PointCamera() {
  // The range check matters because `active` can be 0 while the carousel is empty or has no
  // parent.
  if (uoc && active >= 0 && active < Count()) uoc->target = vehiclesParent->GetChild(active);
}

void GarageController::ResetVehicles() {
  ShowVehicle(active);
  PointCamera();
  RefreshGUI();
}

// An index outside the carousel matches no child, so the active display vehicles are all hidden
// and none is shown.
void GarageController::ShowVehicle(int vehicle) {
  for (int i = 0; i < Count(); ++i) {
    engine::SceneObject& child = vehiclesParent->GetChild(i)->gameObject();
    if (i == vehicle) child.SetActive(true);
    else if (child.activeInHierarchy()) child.SetActive(false);
  }
}

// The price list may be shorter than the carousel: with 3 prices, vehicle 3 gives -1, which
// RefreshGUI and ForSale treat as not for sale. A price of 0 still counts as a price.
int GarageController::PriceOf(int vehicle) const {
  if (vehicle < 0 || vehicle >= static_cast<int>(price.size())) return -1;
  return price[static_cast<std::size_t>(vehicle)];
}

void GarageController::RefreshGUI() {
  const int p = PriceOf(active);
  if (p < 0) {
    engine::Log::Warning("GarageController on " + name() + ": display vehicle " + std::to_string(active) +
                         " has no price; it is not for sale");
    if (priceCoins) priceCoins->text = "-";
    if (priceGold) priceGold->text = "-";
    return;
  }
  if (priceCoins) priceCoins->text = Helper::FormatN0(p);
  // The gold label uses the same conversion as BuyVehicle, so the amount shown is the amount
  // charged.
  if (priceGold) priceGold->text = std::to_string(Helper::MoneyToGold(p));
}

void GarageController::PreviousVehicle() {
  // Wraps from the first vehicle to the last: with 5 vehicles, 0 becomes 4. An empty carousel
  // would give -1, which the next line turns back into 0.
  active = active - 1 < 0 ? Count() - 1 : active - 1;
  if (active < 0) active = 0;
  ResetVehicles();
}

void GarageController::NextVehicle() {
  active = active + 1 >= Count() ? 0 : active + 1;
  ResetVehicles();
}

void GarageController::BuyVehicleMoney() { BuyVehicle(false); }
void GarageController::BuyVehicleGold() { BuyVehicle(true); }

void GarageController::BuyVehicle(bool gold) {
  // The purchase goes back to the main menu; until that switch ends the buy buttons still
  // stand on the screen, and a second tap would buy a second vehicle.
  if (sceneController && sceneController->loading) {
    engine::Log::Info("Shop: the garage is switching panels; the click is ignored");
    return;
  }
  // ForSale has to come before the payment: it proves that `active` is a valid child with a price,
  // which the GetChild call and the amount below rely on.
  if (!ForSale()) return;
  const int money = PriceOf(active);
  // A refused payment ends here, before any record is written and with the shop still open.
  if (!ShowGoldScene::Pay(gold ? Helper::MoneyToGold(money) : money, gold,
                          vehiclesParent->GetChild(active)->gameObject().name()))
    return;
  Buy();
  BackToMainMenu();
}

bool GarageController::ForSale() const {
  if (active < 0 || active >= Count() || PriceOf(active) < 0) {
    engine::Log::Warning("GarageController on " + name() + ": display vehicle " + std::to_string(active) +
                         " is not for sale");
    return false;
  }
  if (!vehiclesParent->GetChild(active)->gameObject().GetComponent<DefaultData>()) {
    // Without its defaults no record could be written; nothing is paid for nothing.
    engine::Log::Error("GarageController on " + name() + ": display vehicle " + std::to_string(active) +
                       " has no DefaultData; it is not for sale");
    return false;
  }
  return true;
}

// Relies on the checks in ForSale: the shown child exists and carries a DefaultData. The index is
// passed on as the template number, so the children must keep the catalogue order.
void GarageController::Buy() {
  engine::Transform* shown = vehiclesParent->GetChild(active);
  const DefaultData* defaults = shown->gameObject().GetComponent<DefaultData>();
  OwnedVehicles::BuyVehicle(active, type, shown->gameObject().name(), defaults, shown);
  // The new record is the last one, so its index is the count less one: with 3 vehicles owned
  // after the purchase, the log says 2.
  engine::Log::Info("Bought " + shown->gameObject().name() + " as owned vehicle " +
                    std::to_string(SaveSystem::GetOwnedVehiclesNumber() - 1));
}

void GarageController::BackToMainMenu() {
  if (!sceneController) {
    engine::Log::Error("GarageController on " + name() + ": no SceneController set");
    return;
  }
  sceneController->SwitchScene(0);
}

void GarageController::ShowAllVehicles() {
  for (int i = 0; i < Count(); ++i) vehiclesParent->GetChild(i)->gameObject().SetActive(true);
}

void GarageController::HideAllVehicles() {
  for (int i = 0; i < Count(); ++i) vehiclesParent->GetChild(i)->gameObject().SetActive(false);
}

void GarageController::GetAllVehicles() {}

}  // namespace game
