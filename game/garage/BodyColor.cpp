/*
 * Paints the garage vehicle from a colour picker and records the colour in the shared
 * TempCustomize working copy. Enabling takes the vehicle's builder, subscribes to the picker and
 * then sets the picker to the stored colour; disabling unsubscribes. Each pick travels through
 * SetBodyColor to the working copy first and the vehicle second.
 */
#include "game/garage/BodyColor.h"

#include "engine/core/SceneObject.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Helper.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(BodyColor, engine::Component)

void BodyColor::Describe(engine::ClassBuilder<BodyColor>& c) {
  c.Field("vehicleParent", &BodyColor::vehicleParent).Field("colorPicker", &BodyColor::colorPicker);
}

void BodyColor::OnCreate() {
  ClaimInstance(instance, *this);
}

void BodyColor::OnEnable() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  vehicleBuilder = car ? car->GetComponent<VehicleBuilder>() : nullptr;
  if (!colorPicker) return;
  // A handle of 0 means not subscribed, so a repeated enable keeps the one listener it has.
  if (!listener_) listener_ = colorPicker->onValueChanged.AddListener([this](engine::Color picked) { SetBodyColor(picked); });
  if (const TempCustomize* temp = TempCustomize::instance.get(); temp && !temp->bodyColor.empty())
    colorPicker->SetColor(Helper::StringToColor(temp->bodyColor));
}

void BodyColor::OnDisable() {
  if (colorPicker && listener_) colorPicker->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void BodyColor::SetBodyColor(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  currentColor = Helper::ColorToString(picked);
  temp->bodyColor = currentColor;
  // Without a builder the pick is still kept in the working copy; only the repaint is skipped.
  if (vehicleBuilder) vehicleBuilder->SetBodyColor(temp->bodyColor, -1);
}

}  // namespace game
