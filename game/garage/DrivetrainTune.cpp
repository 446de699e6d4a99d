/*
 * Tunes one axle of the selected vehicle at a time, by option and by bought stage. Axle and option
 * lead to a save key and a slider range; the plus and minus clicks step the slider, save its value
 * and refresh the suspension. RefreshBox redraws the slider, stage and prices after a change of
 * axle, option or stage. Save keys carry the fitted axle's number, so another axle has its own
 * stage and settings.
 */
#include "game/garage/DrivetrainTune.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/garage/FrontRearButtons.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/Suspension.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(DrivetrainTune, engine::Component)

namespace {

/// The rear-only options.
bool RearOnly(int option) { return option == 2 || option == 6; }

}  // namespace

void DrivetrainTune::Describe(engine::ClassBuilder<DrivetrainTune>& c) {
  using D = DrivetrainTune;
  c.Field("VehicleBuilder", &D::vehicleBuilder)
      .Field("Suspension", &D::suspension)
      .Field("SelectedVehicleSpawn", &D::selectedVehicleSpawn)
      .Field("FrontRearButtons", &D::frontRearButtons)
      .Field("vehicleParent", &D::vehicleParent)
      .Field("slider", &D::slider)
      .Field("textTitle", &D::textTitle)
      .Field("textStage", &D::textStage)
      .Field("textPriceMoney", &D::textPriceMoney)
      .Field("textPriceGold", &D::textPriceGold)
      .Field("normalButtonColor", &D::normalButtonColor)
      .Field("activeButtonColor", &D::activeButtonColor)
      .Field("buttons", &D::buttons)
      .Field("price", &D::price)
      .Field("priceIncrement", &D::priceIncrement)
      .Field("maxUpgrades", &D::maxUpgrades)
      .Method("ClickFront", &D::ClickFront)
      .Method("ClickRear", &D::ClickRear)
      .Method("ClickButon", &D::ClickButon)
      .Method("ClickPlusButton", &D::ClickPlusButton)
      .Method("ClickMinusButton", &D::ClickMinusButton)
      .Method("ClickPressedPlus", &D::ClickPressedPlus)
      .Method("ClickPressedMinus", &D::ClickPressedMinus)
      .Method("ClickPressedReleased", &D::ClickPressedReleased)
      .Method("BuyStageMoney", &D::BuyStageMoney)
      .Method("BuyStageGold", &D::BuyStageGold)
      .Method("ReinstantiateVehicle", &D::ReinstantiateVehicle)
      .Method("SliderChangeValue", &D::SliderChangeValue);
}

// Works out the slider's limits without touching screen or save. A rear-only option on the front
// axle, or an unknown option, gives a default Range; callers act only on one marked as shown.
DrivetrainTune::Range DrivetrainTune::OptionRange(const Suspension& s, int option, bool front, int stage,
                                                  int maxStages) {
  Range r;
  if (RearOnly(option) && front) return r;
  // Adding one on both sides gives stage 0 a usable share and avoids dividing by zero when
  // maxStages is 0. With maxStages 4, stage 1 gives 2/5 = 0.4, so option 2 runs from -0.4 to 0.4
  // and option 6 from 0 to 0.24.
  const float stageShare = static_cast<float>(stage + 1) / static_cast<float>(maxStages + 1);
  r.shown = true;
  switch (option) {
    case 0: {
      const float min = front ? s.axleFrontWidthMin : s.axleRearWidthMin;
      r.min = min;
      r.max =
          Helper::CalculateMaxStageValue(0, min, front ? s.axleFrontWidthMax : s.axleRearWidthMax, stage, maxStages);
      r.step = 0.05f;
      break;
    }
    case 1:
      r.wholeNumbers = true;
      r.min = static_cast<float>(Helper::CalculateDampingMin(0, s.dampingUpgradePomak, stage, maxStages));
      r.max = static_cast<float>(Helper::CalculateDampingMax(0, s.dampingUpgradePomak, stage, maxStages));
      r.step = static_cast<float>(s.dampingUpgradePomak / 5);
      break;
    case 2:
      r.min = -stageShare;
      r.max = stageShare;
      r.step = 0.05f;
      break;
    case 3:
      r.wholeNumbers = true;
      r.min =
          Helper::CalculateMin(0.0f, static_cast<float>(front ? s.camberFrontMin : s.camberRearMin), stage, maxStages);
      r.max = Helper::CalculateMaxStageValue(0, 0.0f, static_cast<float>(front ? s.camberFrontMax : s.camberRearMax),
                                             stage, maxStages);
      r.step = 1.0f;
      break;
    case 4: {
      const float def = front ? s.springForceFrontDefault : s.springForceRearDefault;
      // The clamp keeps the lowest spring force from going below 0, whatever the stage calculation
      // returns.
      r.min = static_cast<float>(std::max(0, Helper::CalculateSpringForceMin(0, def, 0.0f, stage, maxStages)));
      r.max = Helper::CalculateMaxStageValue(0, def, front ? s.springForceFrontMax : s.springForceRearMax, stage,
                                             maxStages);
      r.step = 100.0f;
      break;
    }
    case 5: {
      const float def = front ? s.travelFrontDefault : s.travelRearDefault;
      r.min = Helper::CalculateMin(def, front ? s.travelFrontMin : s.travelRearMin, stage, maxStages);
      r.max = Helper::CalculateMaxStageValue(0, def, front ? s.travelFrontMax : s.travelRearMax, stage, maxStages);
      r.step = 0.02f;
      break;
    }
    case 6:
      r.min = 0.0f;
      r.max = 0.6f * stageShare;
      r.step = 0.025f;
      break;
    default:
      return Range{};
  }
  return r;
}

// Fills only empty references and never replaces a part already held. With no vehicle it changes
// nothing, which is why callers still test both pointers.
void DrivetrainTune::TakeMissingVehicleParts() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  if (!car) return;
  if (!vehicleBuilder) vehicleBuilder = car->GetComponent<VehicleBuilder>();
  if (!suspension) suspension = car->GetComponent<Suspension>();
}

void DrivetrainTune::OnEnable() { Enable(); }

void DrivetrainTune::Enable() {
  if (resetActive) {
    active = 0;
    activeFrontView = true;
  }
  // Both are emptied first because TakeMissingVehicleParts skips references that are set;
  // otherwise the parts of the vehicle before a respawn could stay in use.
  vehicleBuilder = nullptr;
  suspension = nullptr;
  TakeMissingVehicleParts();
  if (slider) sliderValue = slider->gameObject().GetComponentInChildren<engine::Text>(true);
  resetActive = true;
  onEnabled = true;
  // The screen starts on the front axle even when the reset above was skipped; the option is then
  // kept, unless it is rear-only and gives way to option 0.
  ClickFront();
}

void DrivetrainTune::OnFrame() {
  if (onEnabled) {
    onEnabled = false;
    ClickButon(active);
    TakeMissingVehicleParts();
    if (suspension) suspension->Refresh(false, 0, 0);
    if (vehicleBuilder && vehicleBuilder->tracksEnabled) vehicleBuilder->SetupTracks();
  }
  // The sign of the step chooses the direction, and a held button goes through the same handler as
  // a single click, so each repeat also saves and refreshes the vehicle.
  if (const int step = hold.Tick()) {
    if (step > 0)
      ClickPlusButton();
    else
      ClickMinusButton();
  }
}

// Builds the key of the axle's stage, such as FrontAxle2 when the saved FrontAxle number is 2. It
// also sets the title, so RefreshBox has to ask for the stage before it shows the title.
std::string DrivetrainTune::GetStageName() {
  title = activeFrontView ? "FRONT SUSPENSION" : "REAR SUSPENSION";
  const char* axle = activeFrontView ? "FrontAxle" : "RearAxle";
  return axle + std::to_string(SaveSystem::OwnedVehicleGetCustomization(Data::selectedVehicle, axle));
}

// Adds the button object's name without spaces: a button named Ride Height on FrontAxle2 gives
// FrontAxle2_RideHeight. Renaming a button object therefore changes the key its value is saved
// under.
std::string DrivetrainTune::GetOptionName() {
  std::string name = GetStageName() + "_";
  if (active >= 0 && active < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(active)]) {
    for (char ch : buttons[static_cast<std::size_t>(active)]->gameObject().name())
      if (ch != ' ') name += ch;
  }
  return name;
}

int DrivetrainTune::Stage() { return SaveSystem::OwnedVehicleCustomStageGet(Data::selectedVehicle, GetStageName()); }

// The axle is switched first because stage, key and range are all read through activeFrontView.
// Options 2 and 6 do not exist at the front and fall back to 0.
void DrivetrainTune::ClickFront() {
  activeFrontView = true;
  if (frontRearButtons) frontRearButtons->ClickFront();
  if (RearOnly(active)) ClickButon(0);
  RefreshBox();
}

void DrivetrainTune::ClickRear() {
  activeFrontView = false;
  if (frontRearButtons) frontRearButtons->ClickRear();
  RefreshBox();
}

void DrivetrainTune::ClickButon(int option) {
  active = option;
  SetActive();
}

void DrivetrainTune::SetActive() {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    if (auto* image = buttons[i]->gameObject().GetComponent<engine::Image>())
      image->color = static_cast<int>(i) == active ? activeButtonColor : normalButtonColor;
  }
  RefreshBox();
}

// Stored stages count from 0 and are shown from 1: with maxUpgrades 3, stored stage 2 reads Stage
// 3 with a price, and stored stage 3 reads Stage 4 with MAX.
void DrivetrainTune::RefreshBox() {
  RefreshSliders();
  const int s = Stage();
  if (textTitle) textTitle->text = title;
  if (textStage) textStage->text = "Stage " + std::to_string(s + 1);
  const bool more = s < maxUpgrades;
  const int p = StagePrice(s);
  if (textPriceMoney) textPriceMoney->text = more ? "$" + Helper::FormatN0(p) : "MAX";
  if (textPriceGold) textPriceGold->text = more ? Helper::FormatN0(Helper::MoneyToGold(p)) : "MAX";
}

// These are the options RearOnly names; both places have to change together.
void DrivetrainTune::ShowHideButtons() {
  for (int option : {2, 6}) {
    if (option < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(option)])
      buttons[static_cast<std::size_t>(option)]->gameObject().SetActive(!activeFrontView);
  }
}

void DrivetrainTune::RefreshSliders() {
  if (!slider) return;
  // Listeners come off while limits and value are set, so those changes do not reach
  // SliderChangeValue. Removing them all also keeps repeated refreshes from stacking up callbacks.
  slider->onValueChanged.RemoveAllListeners();
  const int s = Stage();
  ShowHideButtons();
  TakeMissingVehicleParts();
  if (!suspension) return;
  const Range r = OptionRange(*suspension, active, activeFrontView, s, maxUpgrades);
  if (r.shown) {
    slider->SetWholeNumbers(r.wholeNumbers);
    // Widen before narrowing so that the minimum never passes the maximum on the way.
    slider->SetMinValue(std::min(r.min, slider->minValue()));
    slider->SetMaxValue(r.max);
    slider->SetMinValue(r.min);
    const std::string name = GetOptionName();
    const float stored = r.wholeNumbers
                             ? static_cast<float>(SaveSystem::OwnedVehicleGetCustomization(Data::selectedVehicle, name))
                             : SaveSystem::OwnedVehicleGetCustomization(Data::selectedVehicle, name, true);
    slider->SetValue(stored);
    currentMax = r.max;
    ShowLabel(slider->value());
  }
  slider->onValueChanged.AddListener([this](float v) { SliderChangeValue(v); });
}

void DrivetrainTune::ShowLabel(float value) {
  if (sliderValue) sliderValue->text = Helper::FormatDecimals2(value);
}

// A drag updates the label only; saving and the vehicle refresh belong to the plus and minus
// steps.
void DrivetrainTune::SliderChangeValue(float value) { ShowLabel(value); }

void DrivetrainTune::ClickPlusButton() {
  hold.Aim(true);
  TakeMissingVehicleParts();
  if (!slider || !suspension) return;
  const Range r = OptionRange(*suspension, active, activeFrontView, Stage(), maxUpgrades);
  if (!r.shown) return;
  // The last step is cut short at the limit: 0.38 plus 0.05 with a maximum of 0.4 gives 0.4. The
  // value saved is read back from the slider.
  slider->SetValue(std::min(slider->value() + r.step, currentMax));
  RefreshVehicle(slider->value(), slider->wholeNumbers());
}

void DrivetrainTune::ClickMinusButton() {
  hold.Aim(false);
  TakeMissingVehicleParts();
  if (!slider || !suspension) return;
  const Range r = OptionRange(*suspension, active, activeFrontView, Stage(), maxUpgrades);
  if (!r.shown) return;
  slider->SetValue(slider->value() - r.step);
  RefreshVehicle(slider->value(), slider->wholeNumbers());
}

void DrivetrainTune::ClickPressedPlus() { hold.Press(true); }

void DrivetrainTune::ClickPressedMinus() { hold.Press(false); }

void DrivetrainTune::ClickPressedReleased() { hold.Release(); }

// Saves before refreshing, because neither the suspension nor the track setup is handed the value.
void DrivetrainTune::RefreshVehicle(float value, bool wholeNumbers) {
  const std::string name = GetOptionName();
  if (wholeNumbers)
    SaveSystem::OwnedVehicleSetCustomization(Data::selectedVehicle, name, Helper::TruncToInt(value));
  else
    SaveSystem::OwnedVehicleSetCustomization(Data::selectedVehicle, name, value);
  TakeMissingVehicleParts();
  if (suspension) suspension->Refresh(false, 0, 0);
  if (vehicleBuilder && vehicleBuilder->tracksEnabled) vehicleBuilder->SetupTracks();
}

// With a price of 1000 and an increment of 500, stage 2 costs 2000. The sum is done in 64 bits
// because overflow of a signed int is undefined; Wrap32 then brings it back to int.
int DrivetrainTune::StagePrice(int stage) const {
  return Helper::Wrap32(static_cast<long long>(price) + static_cast<long long>(stage) * priceIncrement);
}

// Payment comes before the stage is written, so a refused one changes nothing. Gold is converted
// from the same money price the box shows. The final redraw is needed because price, label and
// slider limits depend on the stage.
void DrivetrainTune::BuyStage(bool gold) {
  const int s = Stage();
  if (s >= maxUpgrades) return;
  const int money = StagePrice(s);
  if (!ShowGoldScene::Pay(gold ? Helper::MoneyToGold(money) : money, gold, GetStageName() + " stage " + std::to_string(s + 1)))
    return;
  SaveSystem::OwnedVehicleCustomStageSet(Data::selectedVehicle, GetStageName());
  RefreshBox();
}

void DrivetrainTune::BuyStageMoney() { BuyStage(false); }
void DrivetrainTune::BuyStageGold() { BuyStage(true); }

void DrivetrainTune::ReinstantiateVehicle() {
  // Cleared for the one Enable call below, which sets it again, so that the chosen option is not
  // reset to 0 by the respawn.
  resetActive = false;
  if (selectedVehicleSpawn) selectedVehicleSpawn->Respawn();
  Enable();
}

}  // namespace game
