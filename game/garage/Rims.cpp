/*
 * Keeps a shown variant index for the front and the rear axle and lets activeFrontView decide
 * which of them the buttons and the picker act on. A step wraps the index, ShowRims writes it to
 * the TempCustomize working copy and redraws the vehicle, and ShowPrice updates the label and then
 * puts this visit's colour back on. Picked colours come in through SetColor, which remembers them
 * for the axle and hands them to ApplyColor. OnEnable has to come first, because it finds the
 * builder and takes the starting indices.
 */
#include "game/garage/Rims.h"

#include "engine/core/SceneObject.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/garage/FrontRearButtons.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/Price.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Rims, engine::Component)

void Rims::Describe(engine::ClassBuilder<Rims>& c) {
  c.Field("FrontRearButtons", &Rims::frontRearButtons)
      .Field("vehicleParent", &Rims::vehicleParent)
      .Field("colorPicker", &Rims::colorPicker)
      .Field("priceText", &Rims::priceText)
      .Method("ClickFront", &Rims::ClickFront)
      .Method("ClickRear", &Rims::ClickRear)
      .Method("ClickPrevious", &Rims::ClickPrevious)
      .Method("ClickNext", &Rims::ClickNext)
      .Method("SetStartColor", &Rims::SetStartColor);
}

void Rims::OnCreate() {
  ClaimInstance(instance, *this);
}

void Rims::OnEnable() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  vehicleBuilder = car ? car->GetComponent<VehicleBuilder>() : nullptr;
  // Without a working copy the indices keep the values they had before.
  if (const TempCustomize* temp = TempCustomize::instance.get()) {
    activeFront = temp->frontRims;
    activeRear = temp->rearRims;
  }
  // Must be emptied before ClickFront, which ends in RefreshColor: a colour left from an earlier
  // visit would be written to the vehicle shown now.
  currentColorFront.clear();
  currentColorRear.clear();
  // A zero handle means not subscribed, so enabling again cannot add a second listener.
  if (colorPicker && !listener_)
    listener_ = colorPicker->onValueChanged.AddListener([this](engine::Color picked) { SetColor(picked); });
  ClickFront();
  SetStartColor();
}

void Rims::OnDisable() {
  if (colorPicker && listener_) colorPicker->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

int Rims::Count(bool front) const {
  if (!vehicleBuilder) return 0;
  return static_cast<int>((front ? vehicleBuilder->frontRimsL : vehicleBuilder->rearRimsL).size());
}

void Rims::ClickFront() {
  activeFrontView = true;
  if (frontRearButtons) frontRearButtons->ClickFront();
  ShowPrice(activeFront, true);
}

void Rims::ClickRear() {
  activeFrontView = false;
  if (frontRearButtons) frontRearButtons->ClickRear();
  ShowPrice(activeRear, false);
}

void Rims::ClickPrevious() {
  const int count = Count(activeFrontView);
  if (count == 0) return;
  int& shown = activeFrontView ? activeFront : activeRear;
  // `shown` refers to the member itself, so the wrap is kept: with 5 variants, 0 becomes -1 and
  // then 4.
  if (--shown < 0) shown = count - 1;
  ShowRims(shown, activeFrontView);
}

void Rims::ClickNext() {
  const int count = Count(activeFrontView);
  if (count == 0) return;
  int& shown = activeFrontView ? activeFront : activeRear;
  if (++shown >= count) shown = 0;
  ShowRims(shown, activeFrontView);
}

void Rims::ShowRims(int active, bool front) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  (front ? temp->frontRims : temp->rearRims) = active;
  if (vehicleBuilder) vehicleBuilder->RefreshTempData(false);
  ShowPrice(active, front);
}

void Rims::ShowPrice(int active, bool front) {
  if (priceText) {
    // Ownership is kept by slot, axle and index, so a rim owned at the front can still show a
    // price at the rear.
    if (SaveSystem::IsOwned(Data::selectedVehicle, front ? "FrontRims" : "RearRims", active)) {
      priceText->text = "Owned";
    } else {
      // An index outside the list and a variant without a Price tag both end up as "0".
      const engine::SceneObject* variant = nullptr;
      if (vehicleBuilder && active >= 0 && active < Count(front))
        variant = (front ? vehicleBuilder->frontRimsL : vehicleBuilder->rearRimsL)[static_cast<std::size_t>(active)].get();
      const auto* tag = variant ? variant->GetComponent<Price>() : nullptr;
      priceText->text = std::to_string(tag ? tag->price : 0);
    }
  }
  // Runs even without a price label, so the newly shown rim takes on the colour picked during this
  // visit.
  RefreshColor();
}

void Rims::ApplyColor(const std::string& color) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  if (activeFrontView) {
    temp->frontRimsColor = color;
    if (vehicleBuilder) vehicleBuilder->SetFrontRimsColor(activeFront, color);
  } else {
    temp->rearRimsColor = color;
    if (vehicleBuilder) vehicleBuilder->SetRearRimsColor(activeRear, color);
  }
}

void Rims::SetColor(const engine::Color& picked) {
  const std::string color = Helper::ColorToString(picked);
  (activeFrontView ? currentColorFront : currentColorRear) = color;
  ApplyColor(color);
}

void Rims::RefreshColor() {
  const std::string& color = activeFrontView ? currentColorFront : currentColorRear;
  // Empty means nothing was picked for this axle, and the working copy's colour is left alone.
  if (!color.empty()) ApplyColor(color);
}

void Rims::SetStartColor() {
  const TempCustomize* temp = TempCustomize::instance.get();
  if (colorPicker && temp && !temp->frontRimsColor.empty())
    colorPicker->SetColor(Helper::StringToColor(temp->frontRimsColor, -1.0f));
}

}  // namespace game
