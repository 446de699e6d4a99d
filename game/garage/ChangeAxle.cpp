/*
 * Lets the player browse and buy axle types for the garage vehicle. Enabling takes the vehicle's
 * parts and starts both axles at their stored indices, and the next frame draws the screen once.
 * The front, rear and arrow buttons change the view or the browsed index and end in
 * ShowSuspension, which applies the type to the live Suspension. Only Install stores an axle index
 * in the save, after payment if it is not owned yet; browsing can still store default tuning
 * values for a new index.
 */
#include "game/garage/ChangeAxle.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/garage/FrontRearButtons.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/Suspension.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ChangeAxle, engine::Component)

namespace {

// These texts are the save keys for the installed index and for ownership, so reading, buying and
// price display must all use the same ones.
const char* AxleName(bool front) { return front ? "FrontAxle" : "RearAxle"; }

}  // namespace

void ChangeAxle::Describe(engine::ClassBuilder<ChangeAxle>& c) {
  using A = ChangeAxle;
  // The quoted names are separate from the member names: "Suspension" is bound to `suspension`,
  // for example.
  c.Field("VehicleBuilder", &A::vehicleBuilder)
      .Field("Suspension", &A::suspension)
      .Field("FrontRearButtons", &A::frontRearButtons)
      .Field("vehicleParent", &A::vehicleParent)
      .Field("frontAxlePrices", &A::frontAxlePrices)
      .Field("rearAxlePrices", &A::rearAxlePrices)
      .Field("textTitle", &A::textTitle)
      .Field("textPriceMoney", &A::textPriceMoney)
      .Field("textPriceGold", &A::textPriceGold)
      .Field("leftArrow", &A::leftArrow)
      .Field("rightArrow", &A::rightArrow)
      .Method("ClickFront", &A::ClickFront)
      .Method("ClickRear", &A::ClickRear)
      .Method("ClickPrevious", &A::ClickPrevious)
      .Method("ClickNext", &A::ClickNext)
      .Method("ClickInstallMoney", &A::ClickInstallMoney)
      .Method("ClickInstallGold", &A::ClickInstallGold);
}

void ChangeAxle::TakeMissingVehicleParts() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  if (!car) return;
  if (!vehicleBuilder) vehicleBuilder = car->GetComponent<VehicleBuilder>();
  if (!suspension) suspension = car->GetComponent<Suspension>();
}

void ChangeAxle::OnEnable() {
  // TakeMissingVehicleParts fills only empty references, so both are cleared first; otherwise a
  // previous vehicle's parts could stay.
  vehicleBuilder = nullptr;
  suspension = nullptr;
  TakeMissingVehicleParts();
  activeFront = SaveSystem::OwnedVehicleGetCustomization(Data::selectedVehicle, "FrontAxle");
  activeRear = SaveSystem::OwnedVehicleGetCustomization(Data::selectedVehicle, "RearAxle");
  canRefresh = true;
}

void ChangeAxle::OnFrame() {
  if (!canRefresh) return;
  // Cleared before the checks, so a vehicle without a Suspension logs its warning once per
  // enabling and not on each frame.
  canRefresh = false;
  if (!suspension) {
    engine::Log::Warning("ChangeAxle: no vehicle with a Suspension to show");
    return;
  }
  if (!suspension->multipleSuspensions) {
    NoMultipleSuspensions();
    return;
  }
  ShowMultipleSuspensions();
  ClickFront();
}

void ChangeAxle::ShowChoice(bool shown) {
  // The parent is switched, not the text, so that the box round the price goes with it.
  if (textPriceMoney && textPriceMoney->gameObject().parent()) textPriceMoney->gameObject().parent()->SetActive(shown);
  if (textPriceGold && textPriceGold->gameObject().parent()) textPriceGold->gameObject().parent()->SetActive(shown);
  if (frontRearButtons) {
    if (frontRearButtons->front) frontRearButtons->front->gameObject().SetActive(shown);
    if (frontRearButtons->rear) frontRearButtons->rear->gameObject().SetActive(shown);
  }
  if (leftArrow) leftArrow->SetActive(shown);
  if (rightArrow) rightArrow->SetActive(shown);
}

void ChangeAxle::NoMultipleSuspensions() {
  if (suspension && textTitle) {
    // The first matching kind wins, and a vehicle of none of these kinds keeps the title it had.
    if (suspension->isATV)
      textTitle->text = "ATV SUSPENSION";
    else if (suspension->isSxs)
      textTitle->text = "SxS SUSPENSION";
    else if (suspension->isCrawler)
      textTitle->text = "CRAWLER SUSPENSION";
  }
  ShowChoice(false);
}

void ChangeAxle::ShowMultipleSuspensions() { ShowChoice(true); }

void ChangeAxle::ClickFront() {
  // The view has to be set before ShowSuspension, because InstallSuspensionData picks its axle
  // from this flag and not from an argument.
  activeFrontView = true;
  if (frontRearButtons) frontRearButtons->ClickFront();
  ShowSuspension(activeFront, true);
}

void ChangeAxle::ClickRear() {
  activeFrontView = false;
  if (frontRearButtons) frontRearButtons->ClickRear();
  ShowSuspension(activeRear, false);
}

int ChangeAxle::TypeCount(bool front) const {
  if (!suspension) return 0;
  return static_cast<int>((front ? suspension->frontSuspensions : suspension->rearSuspensions).size());
}

void ChangeAxle::ClickPrevious() {
  const int count = TypeCount(activeFrontView);
  if (count == 0) return;
  int& i = Browsed();
  // Wraps and also recovers from a stored index outside the list: with 4 types, 0 goes to 3, 3
  // goes to 2, and 9 goes to 3.
  i = i <= 0 || i >= count ? count - 1 : i - 1;
  ShowSuspension(i, activeFrontView);
}

void ChangeAxle::ClickNext() {
  const int count = TypeCount(activeFrontView);
  if (count == 0) return;
  int& i = Browsed();
  // With 4 types, 3 goes to 0, and an index outside the list, such as 9 or -1, also lands on 0.
  i = i + 1 >= count || i < 0 ? 0 : i + 1;
  ShowSuspension(i, activeFrontView);
}

// Callers pass the browsed index of the axle in view. The tuning defaults and the price are taken
// from `activeFront` or `activeRear`, so any other `active` would show one type and price another.
void ChangeAxle::ShowSuspension(int active, bool front) {
  TakeMissingVehicleParts();
  // The count is 0 without a Suspension, so the range check also covers that case and the code
  // after it can dereference `suspension`.
  const int count = TypeCount(front);
  if (active < 0 || active >= count) {
    // A stored index that the vehicle does not offer (any more): nothing to show or price.
    engine::Log::Warning("ChangeAxle: axle index " + std::to_string(active) + " is not offered for the " +
                         (front ? "front" : "rear") + " axle of this vehicle");
    return;
  }
  InstallSuspensionData();
  const auto& types = front ? suspension->frontSuspensions : suspension->rearSuspensions;
  const Suspension::SuspensionType type = types[static_cast<std::size_t>(active)];
  (front ? suspension->suspensionFront : suspension->suspensionRear) = type;
  // Both browsed indices are passed, so the axle not in view keeps the type last browsed for it.
  suspension->Refresh(true, activeFront, activeRear);
  if (textTitle) textTitle->text = TypeTitle(type);
  ShowPrice(front);
  // Tracks are set up again after the axle type has changed, and only on a vehicle that has them
  // enabled.
  if (vehicleBuilder && vehicleBuilder->tracksEnabled) vehicleBuilder->SetupTracks();
}

std::string ChangeAxle::TypeTitle(Suspension::SuspensionType type) {
  const auto& names = engine::EnumText<Suspension::SuspensionType>::names;
  // The enum value is used directly as an index, so the name table must keep the order of the
  // enum.
  return Helper::Upper(Helper::FilterAxleName(names[static_cast<std::size_t>(type)]));
}

void ChangeAxle::InstallSuspensionData() {
  if (!suspension) return;
  const bool front = activeFrontView;
  const int slot = Data::selectedVehicle;
  const int i = front ? activeFront : activeRear;
  // A stored travel other than 0 marks this index as already filled, which keeps values the player
  // has tuned from being overwritten by the defaults.
  if (SaveSystem::OwnedVehicleGetCustomization(slot, Suspension::AxleValueName(front, i, "_Travel"), true) != 0.0f)
    return;
  const Suspension& s = *suspension;
  SaveSystem::OwnedVehicleSetCustomization(slot, Suspension::AxleValueName(front, i, "_AxisWidth"),
                                           front ? s.axleFrontWidthMin : s.axleRearWidthMin);
  SaveSystem::OwnedVehicleSetCustomization(slot, Suspension::AxleValueName(front, i, "_SpringForce"),
                                           front ? s.springForceFrontDefault : s.springForceRearDefault);
  SaveSystem::OwnedVehicleSetCustomization(slot, Suspension::AxleValueName(front, i, "_Travel"),
                                           front ? s.travelFrontDefault : s.travelRearDefault);
  SaveSystem::OwnedVehicleSetCustomization(slot, Suspension::AxleValueName(front, i, "_ShockSize"),
                                           front ? s.shockSizeFrontDefault : s.shockSizeRearDefault);
}

int ChangeAxle::Price(bool front, int i) const {
  const std::vector<int>& prices = front ? frontAxlePrices : rearAxlePrices;
  // The price list is filled separately from the vehicle's type list and may be shorter: with 3
  // prices, index 3 logs a warning and yields 0.
  if (i < 0 || i >= static_cast<int>(prices.size())) {
    engine::Log::Warning("ChangeAxle: no price for " + std::string(AxleName(front)) + " index " + std::to_string(i));
    return 0;
  }
  return prices[static_cast<std::size_t>(i)];
}

void ChangeAxle::ShowPrice(bool front) {
  const int i = front ? activeFront : activeRear;
  const int p = Price(front, i);
  const bool owned = SaveSystem::IsOwned(Data::selectedVehicle, AxleName(front), i);
  if (textPriceMoney) textPriceMoney->text = owned ? "OWNED" : "$" + std::to_string(p);
  if (textPriceGold) textPriceGold->text = owned ? "OWNED" : std::to_string(Helper::MoneyToGold(p));
}

void ChangeAxle::Install(bool gold) {
  const bool front = activeFrontView;
  const int i = front ? activeFront : activeRear;
  // Stops an index the vehicle does not offer from being paid for or stored; without a Suspension
  // the count is 0 and every index fails.
  if (i < 0 || i >= TypeCount(front)) {
    engine::Log::Warning("ChangeAxle: no axle type to install");
    return;
  }
  const int slot = Data::selectedVehicle;
  // An owned type skips payment and is simply installed again.
  if (!SaveSystem::IsOwned(slot, AxleName(front), i)) {
    const int money = Price(front, i);
    // Gold is converted with the same helper as in ShowPrice, so the amount charged equals the
    // amount shown.
    if (!ShowGoldScene::Pay(gold ? Helper::MoneyToGold(money) : money, gold,
                            std::string(front ? "front" : "rear") + " axle type " + std::to_string(i))) {
      // When payment does not go through, the method leaves before anything is stored, so the
      // installed axle stays as it was.
      ShowPrice(front);
      return;
    }
  }
  // Storing the index installs it and marks it owned.
  SaveSystem::OwnedVehicleSetCustomization(slot, AxleName(front), i);
  // Does nothing if browsing has already stored the defaults for this index.
  InstallSuspensionData();
  // Runs after the index is stored, so the price texts change to "OWNED".
  ShowPrice(front);
}

void ChangeAxle::ClickInstallMoney() { Install(false); }
void ChangeAxle::ClickInstallGold() { Install(true); }

}  // namespace game
