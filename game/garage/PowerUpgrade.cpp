/*
 * Runs the garage's power tab: choosing an option button sets `active` and `option`, and the
 * boxes, prices and sliders are then redrawn from the saved state of the selected vehicle. Options
 * 0 to 5 are bought in stages; diesel and tracks are bought once and afterwards switched on and
 * off. Purchases go through ShowGoldScene, are written to SaveSystem and end in RefreshBox, which
 * reads the stored values again instead of keeping copies. `option` supplies the price and
 * `active` the save entry, so the two must change together.
 */
#include "game/garage/PowerUpgrade.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/vehicles/Suspension.h"

namespace game {

TARMAC_REGISTER_COMPONENT(PowerUpgrade, engine::Component)

void PowerUpgrade::Describe(engine::ClassBuilder<PowerUpgrade>& c) {
  using P = PowerUpgrade;
  c.Field("VehicleBuilder", &P::vehicleBuilder)
      .Field("DefaultData", &P::defaultData)
      .Field("SelectedVehicleSpawn", &P::selectedVehicleSpawn)
      .Field("vehicleParent", &P::vehicleParent)
      .Field("sliderMaxSpeed", &P::sliderMaxSpeed)
      .Field("sliderAcceleration", &P::sliderAcceleration)
      .Field("sliderHandling", &P::sliderHandling)
      .Field("sliderBrakes", &P::sliderBrakes)
      .Field("sliderCarMaxSpeed", &P::sliderCarMaxSpeed)
      .Field("sliderCarMaxAcceleration", &P::sliderCarMaxAcceleration)
      .Field("sliderCarMaxHandling", &P::sliderCarMaxHandling)
      .Field("sliderCarMaxBrakes", &P::sliderCarMaxBrakes)
      .Field("maxSpeed", &P::maxSpeed)
      .Field("maxTorque", &P::maxTorque)
      .Field("maxHandling", &P::maxHandling)
      .Field("maxBrakes", &P::maxBrakes)
      .Field("upgradeBox", &P::upgradeBox)
      .Field("upgradeBoxContainer", &P::upgradeBoxContainer)
      .Field("staticBox", &P::staticBox)
      .Field("staticBoxContainer", &P::staticBoxContainer)
      .Field("textTitle", &P::textTitle)
      .Field("textStage", &P::textStage)
      .Field("textPriceMoney", &P::textPriceMoney)
      .Field("textPriceGold", &P::textPriceGold)
      .Field("textTitleStatic", &P::textTitleStatic)
      .Field("textDescriptionStatic", &P::textDescriptionStatic)
      .Field("textPriceMoneyStatic", &P::textPriceMoneyStatic)
      .Field("textPriceGoldStatic", &P::textPriceGoldStatic)
      .Field("activeButtonColor", &P::activeButtonColor)
      .Field("buttons", &P::buttons)
      .Field("maxUpgrades", &P::maxUpgrades)
      .Method("ClickButon", &P::ClickButon)
      .Method("ClickButton", &P::ClickButton)
      .Method("ClickBuyMoney", &P::ClickBuyMoney)
      .Method("ClickBuyGold", &P::ClickBuyGold)
      .Method("ReinstantiateVehicle", &P::ReinstantiateVehicle)
      .Order(-50);
}

namespace {

// An unassigned reference is skipped, so a scene can leave out single boxes; the labels and
// sliders below follow the same rule.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Say(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

/// The text of a button's first text child.
std::string Caption(const engine::Ref<engine::Button>& button) {
  if (!button) return "";
  const auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true);
  return text ? text->text : "";
}

// The range is set before the value, so the value is placed on the scale it belongs to.
void Place(const engine::Ref<engine::Slider>& slider, float max, float value) {
  if (!slider) return;
  slider->SetMaxValue(max);
  slider->SetValue(value);
}

}  // namespace

// Takes an index into `buttons`, not an option number. Gives null for an index out of range, an
// empty entry or a button without PowerOptionValues.
PowerOptionValues* PowerUpgrade::OptionOf(int button) const {
  if (button < 0 || button >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(button)]) return nullptr;
  return buttons[static_cast<std::size_t>(button)]->gameObject().GetComponent<PowerOptionValues>();
}

// Looks up the vehicle under the parent afresh. With none there both references become null, and
// RefreshSliders then sets just the ranges.
void PowerUpgrade::TakeVehicle() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  vehicleBuilder = car ? car->GetComponent<VehicleBuilder>() : nullptr;
  defaultData = car ? car->GetComponent<DefaultData>() : nullptr;
}

void PowerUpgrade::OnEnable() {
  active = 0;
  option = OptionOf(0);
  // The normal colour is read once, before SetActive first tints a button. Read again on a later
  // enable, it could pick up the active colour instead.
  if (!fetched && !buttons.empty() && buttons[0]) {
    if (const auto* image = buttons[0]->gameObject().GetComponent<engine::Image>()) {
      normalButtonColor = image->color;
      fetched = true;
    }
  }
  // The vehicle must be known before SetActive, whose refresh fills the sliders from its
  // DefaultData.
  TakeVehicle();
  SetActive();
  engine::Analytics::CustomEvent("showPower");
}

int PowerUpgrade::Stage() const { return SaveSystem::OwnedVehiclePowerStageGet(Data::selectedVehicle, active); }

// The base grows with the owned slot, and each bought stage adds half of it. With price 1000,
// priceIncrease 500, slot 1 and stage 3, the base is 1000 + 500 * 2 = 2000 and the result 2000 + 3
// * 1000 = 5000. The sums are formed in 64 bits, so they do not overflow before Wrap32 brings them
// back to int; the half is an integer division and drops the remainder.
int PowerUpgrade::StagePrice() const {
  const long long base = static_cast<long long>(option ? option->price : 0) +
                         static_cast<long long>(Data::priceIncrease) * (static_cast<long long>(Data::selectedVehicle) + 1);
  const int b = Helper::Wrap32(base);
  return Helper::Wrap32(static_cast<long long>(b) + static_cast<long long>(Stage()) * (b / 2));
}

// Tracks cost twice the button's price. Neither the slot nor a stage enters here, unlike in
// StagePrice.
int PowerUpgrade::StaticPrice() const {
  const int price = option ? option->price : 0;
  return active == kTracksOption ? Helper::Wrap32(2LL * price) : price;
}

int PowerUpgrade::StaticGoldPrice() const { return Helper::MoneyToGold(option ? option->price : 0); }

// Compares a button's index with `active`, which comes from the option's `type`. The highlight,
// and the captions used as titles, therefore rely on `buttons` standing in option-number order.
void PowerUpgrade::SetActive() {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    if (auto* image = buttons[i]->gameObject().GetComponent<engine::Image>())
      image->color = static_cast<int>(i) == active ? activeButtonColor : normalButtonColor;
  }
  RefreshBox();
}

void PowerUpgrade::RefreshBox() {
  if (!option) option = OptionOf(active);
  RefreshSliders();
  ShowBox();
  const int stage = Stage();
  if (active >= 0 && active < static_cast<int>(buttons.size())) Say(textTitle, Caption(buttons[static_cast<std::size_t>(active)]));
  // The stored stage counts from 0 and the label from 1, so a vehicle without upgrades shows
  // "Level 1".
  Say(textStage, "Level " + std::to_string(stage + 1));
  // Once the stage reaches maxUpgrades there is nothing left to sell, and both price labels show
  // MAX.
  if (stage < maxUpgrades) {
    const int price = StagePrice();
    Say(textPriceMoney, "$" + Helper::FormatN0(price));
    Say(textPriceGold, Helper::FormatN0(Helper::MoneyToGold(price)));
  } else {
    Say(textPriceMoney, "MAX");
    Say(textPriceGold, "MAX");
  }
  RefreshStaticBox();
}

void PowerUpgrade::RefreshSliders() {
  // The ranges are set even without a vehicle. Both sliders of a pair share one maximum, so their
  // positions can be compared.
  for (const auto* s : {&sliderMaxSpeed, &sliderCarMaxSpeed}) if (*s) (*s)->SetMaxValue(static_cast<float>(maxSpeed));
  for (const auto* s : {&sliderAcceleration, &sliderCarMaxAcceleration}) if (*s) (*s)->SetMaxValue(static_cast<float>(maxTorque));
  for (const auto* s : {&sliderHandling, &sliderCarMaxHandling}) if (*s) (*s)->SetMaxValue(maxHandling);
  for (const auto* s : {&sliderBrakes, &sliderCarMaxBrakes}) if (*s) (*s)->SetMaxValue(maxBrakes);
  const DefaultData* d = defaultData.get();
  if (!d) return;
  const int slot = Data::selectedVehicle;
  // The "CarMax" sliders show the vehicle's own ceiling; the others below show its present value,
  // worked out by Helper from the slot, the default and that ceiling.
  Place(sliderCarMaxSpeed, static_cast<float>(maxSpeed), static_cast<float>(d->maxSpeed));
  Place(sliderCarMaxAcceleration, static_cast<float>(maxTorque), static_cast<float>(d->maxTorque));
  Place(sliderCarMaxHandling, maxHandling, d->maxHandling);
  Place(sliderCarMaxBrakes, maxBrakes, d->maxBrakes);
  Place(sliderMaxSpeed, static_cast<float>(maxSpeed), Helper::CalculateMaxSpeed(slot, d->defaultMaxSpeed, d->maxSpeed, 4));
  Place(sliderAcceleration, static_cast<float>(maxTorque),
        Helper::CalculateAcceleration(slot, d->defaultTorque, d->maxTorque, 4));
  Place(sliderHandling, maxHandling, Helper::CalculateHandling(slot, d->defaultHandling, d->maxHandling, 4));
  Place(sliderBrakes, maxBrakes, Helper::CalculateBrakes(slot, d->defaultBrakes, d->maxBrakes, 4));
}

// An option number outside 0 to 7 leaves the boxes as they are.
void PowerUpgrade::ShowBox() {
  if (active >= 0 && active <= 5) {
    Show(upgradeBox, true);
    Show(upgradeBoxContainer, true);
    Show(staticBox, false);
    Show(staticBoxContainer, false);
  } else if (active == kDieselOption || active == kTracksOption) {
    Show(upgradeBox, false);
    Show(upgradeBoxContainer, false);
    Show(staticBox, true);
    Show(staticBoxContainer, true);
  }
}

void PowerUpgrade::RefreshStaticBox() {
  if (active != kDieselOption && active != kTracksOption) return;
  const int slot = Data::selectedVehicle;
  const bool tracks = active == kTracksOption;
  if (static_cast<std::size_t>(active) < buttons.size()) Say(textTitleStatic, Caption(buttons[static_cast<std::size_t>(active)]));
  Say(textDescriptionStatic, tracks ? "Swap To Snow Tracks" : "Swap To Diesel Engine");
  // Ownership and fitting are saved separately: a bought part can be taken off and put back, so
  // the label offers the opposite of the present state instead of a price.
  const bool bought = tracks ? SaveSystem::OwnedVehicleSnowTracksGet(slot) == 1 : SaveSystem::OwnedVehicleDieselGet(slot) == 1;
  if (bought) {
    const int fitted = tracks ? SaveSystem::OwnedVehicleSnowTracksInstalledGet(slot) : SaveSystem::OwnedVehicleExhaustTypeGet(slot);
    // A fitted value other than 0 or 1 sets no label, and the previous text stays.
    const char* label = nullptr;
    if (fitted == 1) label = tracks ? "Back To Wheels" : "Back To Petrol";
    else if (fitted == 0) label = tracks ? "Back To Tracks" : "Back To Diesel";
    if (label) {
      Say(textPriceMoneyStatic, label);
      Say(textPriceGoldStatic, label);
    }
    return;
  }
  Say(textPriceMoneyStatic, "$" + std::to_string(StaticPrice()));
  Say(textPriceGoldStatic, std::to_string(StaticGoldPrice()));
}

// Finds the option through the control the event system has selected, so it depends on the pressed
// button being the selected object. Without PowerOptionValues on it, `active` and `option` keep
// their values.
void PowerUpgrade::ClickButon() {
  // Must be saved before `active` changes, since the diesel refusal below returns to this option.
  previouslyActiveButton = active;
  engine::SceneObject* selected = engine::EventSystem::currentSelectedGameObject();
  auto* values = selected ? selected->GetComponent<PowerOptionValues>() : nullptr;
  if (!values) {
    engine::Log::Warning("PowerUpgrade: the selected control carries no PowerOptionValues; the option shown stays");
    return;
  }
  option = values;
  active = values->type;
  if (engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent); active == kDieselOption && car) {
    const auto* suspension = car->GetComponent<Suspension>();
    // ATVs, crawlers and SxS vehicles take no diesel engine. By now `option` and `active` already
    // point at diesel, so ClickButton sets both back and redraws; the return keeps SetActive from
    // running a second time.
    if (suspension && (suspension->isATV || suspension->isCrawler || suspension->isSxs)) {
      if (Dialogs::instance) Dialogs::instance->ShowDialogs(kNoDieselDialog, false, 0, false);
      ClickButton(previouslyActiveButton);
      return;
    }
  }
  SetActive();
}

// Chooses by index and needs no selected control, so code can call it too. `active` still comes
// from the button's `type`, not from the index.
void PowerUpgrade::ClickButton(int button) {
  PowerOptionValues* values = OptionOf(button);
  if (!values) {
    engine::Log::Warning("PowerUpgrade: no option button " + std::to_string(button) + "; the option shown stays");
    return;
  }
  option = values;
  active = values->type;
  SetActive();
}

void PowerUpgrade::ClickBuyMoney() { Buy(false); }
void PowerUpgrade::ClickBuyGold() { Buy(true); }

void PowerUpgrade::Buy(bool gold) {
  if (!option) option = OptionOf(active);
  if (active >= 0 && active <= 5) {
    // The gold price is converted from the full stage price, so it rises with slot and stage as
    // well. Both are worked out before the purchase raises the stage.
    const int money = StagePrice();
    const int price = gold ? Helper::MoneyToGold(money) : money;
    const std::string what = "power option " + std::to_string(active) + " stage " + std::to_string(Stage() + 1);
    // The funds test comes first: at the last stage too little still opens the dialog.
    if (Stage() >= maxUpgrades) ShowGoldScene::CanPay(price, gold, what);
    else if (ShowGoldScene::Pay(price, gold, what)) SaveSystem::OwnedVehiclePowerStageSet(Data::selectedVehicle, active);
  } else if (active == kDieselOption || active == kTracksOption) {
    BuyStatic(gold);
  }
  // Runs after a refusal as well as after a purchase, so the labels match what is stored.
  RefreshBox();
}

// The first press pays and fits the part at once; later presses only switch it and cost nothing. A
// refused payment saves nothing.
void PowerUpgrade::BuyStatic(bool gold) {
  const int slot = Data::selectedVehicle;
  const bool tracks = active == kTracksOption;
  const bool bought = tracks ? SaveSystem::OwnedVehicleSnowTracksGet(slot) == 1 : SaveSystem::OwnedVehicleDieselGet(slot) == 1;
  if (!bought) {
    if (ShowGoldScene::Pay(gold ? StaticGoldPrice() : StaticPrice(), gold, tracks ? "snow tracks" : "the diesel engine")) {
      if (tracks) {
        SaveSystem::OwnedVehicleSnowTracksSet(slot);
        SaveSystem::OwnedVehicleSnowTracksInstalledSet(slot, 1);
      } else {
        SaveSystem::OwnedVehicleDieselSet(slot);
        SaveSystem::OwnedVehicleExhaustTypeSet(slot, 1);
      }
    }
  } else if (tracks) {
    // A stored 1 becomes 0 and any other value becomes 1; the diesel switch below works the same
    // way.
    SaveSystem::OwnedVehicleSnowTracksInstalledSet(slot, SaveSystem::OwnedVehicleSnowTracksInstalledGet(slot) == 1 ? 0 : 1);
  } else {
    SaveSystem::OwnedVehicleExhaustTypeSet(slot, SaveSystem::OwnedVehicleExhaustTypeGet(slot) == 1 ? 0 : 1);
  }
  // Fitting or removing tracks changes the wheels: the vehicle is rebuilt, also after a refusal.
  if (tracks) ReinstantiateVehicle();
}

void PowerUpgrade::ReinstantiateVehicle() {
  // The respawn comes first: TakeVehicle then picks up the vehicle now standing under the parent,
  // so the refresh in Buy does not read references taken before the rebuild.
  if (selectedVehicleSpawn) selectedVehicleSpawn->Respawn();
  TakeVehicle();
}

}  // namespace game
