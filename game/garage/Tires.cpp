/*
 * Steps through tyre variants with a separate index for the front and the rear axle. ClickFront
 * and ClickRear choose the axle and show its price without changing the vehicle; ClickPrevious and
 * ClickNext move the index and go through ShowTires, which updates the working copy, the vehicle
 * and the label in that order. The builder found in OnEnable supplies the variant lists, and
 * without it the step buttons do nothing.
 */
#include "game/garage/Tires.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/core/Data.h"
#include "game/core/SaveSystem.h"
#include "game/garage/FrontRearButtons.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/Price.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Tires, engine::Component)

void Tires::Describe(engine::ClassBuilder<Tires>& c) {
  c.Field("FrontRearButtons", &Tires::frontRearButtons)
      .Field("vehicleParent", &Tires::vehicleParent)
      .Field("priceText", &Tires::priceText)
      .Method("ClickFront", &Tires::ClickFront)
      .Method("ClickRear", &Tires::ClickRear)
      .Method("ClickPrevious", &Tires::ClickPrevious)
      .Method("ClickNext", &Tires::ClickNext);
}

void Tires::OnEnable() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  vehicleBuilder = car ? car->GetComponent<VehicleBuilder>() : nullptr;
  // Starts from the variants in the working copy, so the first step moves on from what is chosen
  // there.
  if (const TempCustomize* temp = TempCustomize::instance.get()) {
    activeFront = temp->frontTires;
    activeRear = temp->rearTires;
  }
  ClickFront();
}

int Tires::Count(bool front) const {
  if (!vehicleBuilder) return 0;
  return static_cast<int>((front ? vehicleBuilder->frontTiresL : vehicleBuilder->rearTiresL).size());
}

void Tires::ClickFront() {
  activeFrontView = true;
  if (frontRearButtons) frontRearButtons->ClickFront();
  ShowPrice(activeFront, true);
}

void Tires::ClickRear() {
  activeFrontView = false;
  if (frontRearButtons) frontRearButtons->ClickRear();
  ShowPrice(activeRear, false);
}

void Tires::ClickPrevious() {
  const int count = Count(activeFrontView);
  if (count == 0) return;
  int& shown = activeFrontView ? activeFront : activeRear;
  // Wraps below the first variant: with 3 tyres, index 0 goes to 2.
  if (--shown < 0) shown = count - 1;
  ShowTires(shown, activeFrontView);
}

void Tires::ClickNext() {
  const int count = Count(activeFrontView);
  if (count == 0) return;
  int& shown = activeFrontView ? activeFront : activeRear;
  // Wraps past the last variant: with 3 tyres, index 2 goes to 0.
  if (++shown >= count) shown = 0;
  ShowTires(shown, activeFrontView);
}

void Tires::ShowTires(int active, bool front) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  (front ? temp->frontTires : temp->rearTires) = active;
  // The index is stored before this call because the builder redraws from the working copy.
  if (vehicleBuilder) vehicleBuilder->RefreshTempData(false);
  ShowPrice(active, front);
}

void Tires::ShowPrice(int active, bool front) {
  if (!priceText) return;
  // The key names the axle, so front and rear tyres of the same index are owned separately.
  if (SaveSystem::IsOwned(Data::selectedVehicle, front ? "FrontTires" : "RearTires", active)) {
    priceText->text = "Owned";
    return;
  }
  const engine::SceneObject* variant = nullptr;
  // The range check guards the list access, as `active` may come from the working copy and not
  // from a step; an index outside the list shows "0".
  if (vehicleBuilder && active >= 0 && active < Count(front))
    variant = (front ? vehicleBuilder->frontTiresL : vehicleBuilder->rearTiresL)[static_cast<std::size_t>(active)].get();
  const auto* tag = variant ? variant->GetComponent<Price>() : nullptr;
  priceText->text = std::to_string(tag ? tag->price : 0);
}

}  // namespace game
