/*
 * Carries one tint value between the shared TempCustomize working copy, the slider and the
 * vehicle's builder. Enabling only raises a flag, and the next frame does the first Refresh.
 * Clicks and held buttons both end in Step, which writes the slider's value to the working copy
 * and runs Refresh again. Without a slider or a working copy, Refresh and Step do nothing.
 */
#include "game/garage/Windows.h"

#include "engine/core/SceneObject.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Windows, engine::Component)

void Windows::Describe(engine::ClassBuilder<Windows>& c) {
  c.Field("vehicleParent", &Windows::vehicleParent)
      .Field("slider", &Windows::slider)
      .Method("ClickPlusButton", &Windows::ClickPlusButton)
      .Method("ClickMinusButton", &Windows::ClickMinusButton)
      .Method("ClickPressedPlus", &Windows::ClickPressedPlus)
      .Method("ClickPressedMinus", &Windows::ClickPressedMinus)
      .Method("ClickPressedReleased", &Windows::ClickPressedReleased)
      .Method("SliderChangeValue", &Windows::SliderChangeValue);
}

void Windows::OnCreate() {
  ClaimInstance(instance, *this);
}

void Windows::OnEnable() {
  if (slider) sliderValue = slider->gameObject().GetComponentInChildren<engine::Text>(true);
  canRefresh = true;
}

VehicleBuilder* Windows::Builder() const {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  return car ? car->GetComponent<VehicleBuilder>() : nullptr;
}

void Windows::OnFrame() {
  if (canRefresh) {
    canRefresh = false;
    Refresh();
  }
  // Zero from Tick means no step this frame, and the sign gives the direction: -1 becomes a change
  // of -0.05.
  if (const int step = hold.Tick()) Step(static_cast<float>(step) * kStep);
}

void Windows::ShowLabel(float value) {
  if (sliderValue) sliderValue->text = Helper::FormatDecimals2(value);
}

void Windows::Refresh() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!slider || !temp) return;
  // Listeners go first so that setting the range below cannot call SliderChangeValue; the one
  // added at the end is then the only one, however often this runs.
  slider->onValueChanged.RemoveAllListeners();
  slider->SetWholeNumbers(false);
  slider->SetMinValue(0.0f);
  slider->SetMaxValue(1.0f);
  slider->SetValueWithoutNotify(temp->windowTint);
  if (VehicleBuilder* builder = Builder()) {
    builder->index = Data::selectedVehicle;
    builder->RefreshTempData(false);
  }
  ShowLabel(slider->value());
  temp->RefreshWorkingCopy();
  listener_ = slider->onValueChanged.AddListener([this](float v) { SliderChangeValue(v); });
}

void Windows::Step(float delta) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!slider || !temp) return;
  slider->SetValue(slider->value() + delta);
  // Reading the slider back, not adding to the stored tint, also takes in an earlier drag: stored
  // 0.20, dragged to 0.60, plus stores 0.65.
  temp->windowTint = slider->value();
  Refresh();
}

void Windows::ClickPlusButton() { Step(kStep); }
void Windows::ClickMinusButton() { Step(-kStep); }

void Windows::ClickPressedPlus() { hold.Press(true); }

void Windows::ClickPressedMinus() { hold.Press(false); }

void Windows::ClickPressedReleased() { hold.Release(); }

void Windows::SliderChangeValue(float value) { ShowLabel(value); }

}  // namespace game
