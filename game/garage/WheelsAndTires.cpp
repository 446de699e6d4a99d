/*
 * Adjusts wheel width, wheel radius and rim size for one axle at a time and sells the stages that
 * widen how far they may go. The option and axle together form the save key, while the stage
 * belongs to the axle and is shared by its three options. Stepping runs from the buttons or a held
 * press through Step to RefreshVehicle, which saves the value and then updates the vehicle.
 * RefreshBox redraws slider, stage and prices after a change of option, axle or stage. The vehicle
 * must already stand under vehicleParent when Enable runs.
 */
#include "game/garage/WheelsAndTires.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"

namespace game {

TARMAC_REGISTER_COMPONENT(WheelsAndTires, engine::Component)

void WheelsAndTires::Describe(engine::ClassBuilder<WheelsAndTires>& c) {
  using W = WheelsAndTires;
  c.Field("VehicleBuilder", &W::vehicleBuilder)
      .Field("Suspension", &W::suspension)
      .Field("SelectedVehicleSpawn", &W::selectedVehicleSpawn)
      .Field("FrontRearButtons", &W::frontRearButtons)
      .Field("vehicleParent", &W::vehicleParent)
      .Field("slider", &W::slider)
      .Field("textTitle", &W::textTitle)
      .Field("textStage", &W::textStage)
      .Field("textPriceMoney", &W::textPriceMoney)
      .Field("textPriceGold", &W::textPriceGold)
      .Field("normalButtonColor", &W::normalButtonColor)
      .Field("activeButtonColor", &W::activeButtonColor)
      .Field("buttons", &W::buttons)
      .Field("price", &W::price)
      .Field("priceIncrement", &W::priceIncrement)
      .Field("maxUpgrades", &W::maxUpgrades)
      .Field("clickThreshold", &W::clickThreshold)
      .Method("ClickFront", &W::ClickFront)
      .Method("ClickRear", &W::ClickRear)
      .Method("ClickButon", &W::ClickButon)
      .Method("ClickPlusButton", &W::ClickPlusButton)
      .Method("ClickMinusButton", &W::ClickMinusButton)
      .Method("ClickPressedPlus", &W::ClickPressedPlus)
      .Method("ClickPressedMinus", &W::ClickPressedMinus)
      .Method("ClickPressedReleased", &W::ClickPressedReleased)
      .Method("BuyStageMoney", &W::BuyStageMoney)
      .Method("BuyStageGold", &W::BuyStageGold)
      .Method("ReinstantiateVehicle", &W::ReinstantiateVehicle)
      .Method("SliderChangeValue", &W::SliderChangeValue)
      .Order(-50);
}

namespace {

void Say(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void WheelsAndTires::TakeVehicle() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  vehicleBuilder = car ? car->GetComponent<VehicleBuilder>() : nullptr;
  suspension = car ? car->GetComponent<Suspension>() : nullptr;
}

void WheelsAndTires::OnEnable() { Enable(); }

void WheelsAndTires::Enable() {
  // ReinstantiateVehicle clears resetActive so that a rebuild keeps the option and axle on show;
  // it is set again below for the next ordinary opening.
  if (resetActive) {
    active = 0;
    activeFrontView = true;
    ClickFront();
  }
  TakeVehicle();
  if (slider) sliderValue = slider->gameObject().GetComponentInChildren<engine::Text>(true);
  // Comes after TakeVehicle, so the slider range is read from the vehicle now on the panel.
  SetActive();
  resetActive = true;
  // After a rebuild with the rear axle on show clickFront is false, and the rear view stays.
  if (clickFront) ClickFront();
}

void WheelsAndTires::OnFrame() {
  // Zero means no step is due this frame; otherwise the sign gives the direction.
  if (const int step = hold.Tick()) Step(step > 0);
  // Counts frames while radius steps are blocked: with a threshold of 3 they are allowed again
  // after the third frame.
  if (!canClick && ++clickCounter >= clickThreshold) {
    canClick = true;
    clickCounter = 0;
  }
}

// Builds the save key, so the strings must stay as they are: the rear axle with kRadius gives
// "RearWheelsRadius".
std::string WheelsAndTires::GetOptionName() const {
  std::string name = activeFrontView ? "Front" : "Rear";
  switch (active) {
    case kWidth: return name + "WheelsWidth";
    case kRadius: return name + "WheelsRadius";
    case kRimSize: return name + "RimsSize";
    default: return name;
  }
}

// Also sets `title` as a side effect, which RefreshBox and BuyStage rely on after calling Stage().
std::string WheelsAndTires::GetStageName() {
  title = activeFrontView ? "FRONT WHEELS" : "REAR WHEELS";
  return activeFrontView ? "FrontWheels" : "RearWheels";
}

int WheelsAndTires::Stage() { return SaveSystem::OwnedVehicleCustomStageGet(Data::selectedVehicle, GetStageName()); }

int WheelsAndTires::StagePrice() {
  // Worked out in 64 bits before it is brought back to an int. With price 1000, increment 500 and
  // stage 2 the next stage costs 2000.
  return Helper::Wrap32(static_cast<long long>(price) + static_cast<long long>(Stage()) * priceIncrement);
}

void WheelsAndTires::ClickFront() {
  activeFrontView = true;
  if (frontRearButtons) frontRearButtons->ClickFront();
  clickFront = true;
  RefreshBox();
}

void WheelsAndTires::ClickRear() {
  activeFrontView = false;
  if (frontRearButtons) frontRearButtons->ClickRear();
  clickFront = false;
  RefreshBox();
}

void WheelsAndTires::ClickButon(int option) {
  active = option;
  SetActive();
}

void WheelsAndTires::SetActive() {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    if (auto* image = buttons[i]->gameObject().GetComponent<engine::Image>())
      image->color = static_cast<int>(i) == active ? activeButtonColor : normalButtonColor;
  }
  RefreshBox();
}

void WheelsAndTires::RefreshBox() {
  RefreshSliders();
  // Has to come before the title is written, because Stage() is what brings `title` up to date for
  // the axle.
  const int stage = Stage();
  Say(textTitle, title);
  // Stages are stored from 0 and shown from 1, so a fresh vehicle reads "STAGE 1".
  Say(textStage, "STAGE " + std::to_string(stage + 1));
  if (stage < maxUpgrades) {
    const int p = StagePrice();
    Say(textPriceMoney, "$" + Helper::FormatN0(p));
    Say(textPriceGold, Helper::FormatN0(Helper::MoneyToGold(p)));
  } else {
    Say(textPriceMoney, "MAX");
    Say(textPriceGold, "MAX");
  }
}

void WheelsAndTires::RefreshSliders() {
  if (!slider) return;
  // Detached while limits and value are changed, so the label does not follow half-set states and
  // repeated refreshes do not pile up listeners. The label is then written once by hand below.
  slider->onValueChanged.RemoveAllListeners();
  if (engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent); car && !suspension)
    suspension = car->GetComponent<Suspension>();
  const std::string name = GetOptionName();
  const int slot = Data::selectedVehicle;
  if (const Suspension* s = suspension.get(); s && active >= kWidth && active <= kRimSize) {
    // `max` is the end of the slider, while `reach` is how far the bought stage lets the value go;
    // a drag can therefore pass the reach.
    const Suspension::WheelRange range = s->WheelOptionRange(active, activeFrontView, Stage(), maxUpgrades);
    slider->SetWholeNumbers(range.wholeNumbers);
    slider->SetMinValue(range.min);
    slider->SetMaxValue(range.max);
    currentMax = range.reach;
    // A value stored past the bought stage's reach shows as that reach, as the vehicle reads it.
    const float stored = range.wholeNumbers ? static_cast<float>(SaveSystem::OwnedVehicleGetCustomization(slot, name))
                                            : SaveSystem::OwnedVehicleGetCustomization(slot, name, true);
    slider->SetValue(std::min(stored, Reach()));
  }
  SliderChangeValue(slider->value());
  slider->onValueChanged.AddListener([this](float v) { SliderChangeValue(v); });
}

void WheelsAndTires::SliderChangeValue(float value) {
  if (sliderValue) sliderValue->text = Helper::FormatDecimals2(value);
}

void WheelsAndTires::Step(bool plus) {
  if (!slider) return;
  // Radius steps are ignored after a rebuild until OnFrame has counted its frames.
  if (active == kRadius && !canClick) return;
  const float max = slider->maxValue();
  // The step follows the slider's scale. For width, a maximum of 0.8 gives 0.01, a maximum of 3
  // gives 0.05 and a maximum of 18 gives 1.
  float step = 0.0f;
  if (max <= 1.0f) step = 0.01f;
  else if (max >= 10.0f) step = 1.0f;
  else if (active != kRadius) step = 0.05f;
  // Both ways stay inside the bought stage: a value dragged past its reach steps back to it.
  const float value = std::min(slider->value() + (plus ? step : -step), Reach());
  slider->SetValue(value);
  // Reads the value back from the slider, so what is saved is what the slider really holds.
  RefreshVehicle(slider->value(), slider->wholeNumbers());
}

float WheelsAndTires::Reach() const {
  // A whole-number slider cannot stand on 17.6, so the reach becomes 17; rounding up to 18 would
  // pass the bought stage.
  return slider && slider->wholeNumbers() ? std::floor(currentMax) : currentMax;
}

void WheelsAndTires::ClickPlusButton() { Step(true); }
void WheelsAndTires::ClickMinusButton() { Step(false); }

// Starts the hold; the repeated steps come from hold.Tick() in OnFrame.
void WheelsAndTires::ClickPressedPlus() { hold.Press(true); }

void WheelsAndTires::ClickPressedMinus() { hold.Press(false); }

void WheelsAndTires::ClickPressedReleased() { hold.Release(); }

void WheelsAndTires::RefreshVehicle(float value, bool wholeNumbers) {
  const int slot = Data::selectedVehicle;
  // Whole numbers and fractions are saved through different overloads, and RefreshSliders reads
  // them back by the same split. Saving comes first because the vehicle is then dressed from the
  // store.
  if (wholeNumbers) SaveSystem::OwnedVehicleSetCustomization(slot, GetOptionName(), Helper::TruncToInt(value));
  else SaveSystem::OwnedVehicleSetCustomization(slot, GetOptionName(), value);
  if (engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent)) {
    if (!suspension) suspension = car->GetComponent<Suspension>();
    if (!vehicleBuilder) vehicleBuilder = car->GetComponent<VehicleBuilder>();
  }
  if (suspension) suspension->Refresh(false, 0, 0);
  if (vehicleBuilder) vehicleBuilder->SetSavedModifications();
}

void WheelsAndTires::ReinstantiateVehicle() {
  // The other two options are left to RefreshVehicle, without a fresh vehicle.
  if (active != kRadius) return;
  canClick = false;
  clickCounter = 0;
  resetActive = false;
  // Respawn must precede Enable, which looks up the components of the new vehicle and drops the
  // references to the old one.
  if (selectedVehicleSpawn) selectedVehicleSpawn->Respawn();
  Enable();
}

void WheelsAndTires::BuyStageMoney() { BuyStage(false); }
void WheelsAndTires::BuyStageGold() { BuyStage(true); }

void WheelsAndTires::BuyStage(bool gold) {
  const int stage = Stage();
  // Leaves before any payment once the last stage is bought.
  if (stage >= maxUpgrades) return;
  const int money = StagePrice();
  // The stage is stored after the payment succeeds, so a refused one changes nothing. Gold is
  // converted from the same money price that RefreshBox shows.
  if (!ShowGoldScene::Pay(gold ? Helper::MoneyToGold(money) : money, gold,
                          title + " stage " + std::to_string(stage + 1)))
    return;
  SaveSystem::OwnedVehicleCustomStageSet(Data::selectedVehicle, GetStageName());
  // Shows the next price and reads the slider's reach again for the new stage.
  RefreshBox();
}

}  // namespace game
