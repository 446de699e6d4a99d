/*
 * Holds an editable copy of the selected vehicle's look, prices its differences from the saved
 * look and writes it to the save once paid for. ResetToSaved fills the copy from the store, while
 * ResetOEM and RandomSetup replace it with stock or random values and have the vehicle on show
 * redraw. CalculateTotalPrice compares the copy with the save and sets totalPrice, which the pay
 * buttons show and Pay charges. ApplyMods then stores the copy under the slot in
 * Data::selectedVehicle. The bill and the body part save use the builder kept by
 * RefreshWorkingCopy, so that must run after the vehicle on show changes.
 */
#include "game/vehicles/TempCustomize.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/Price.h"
#include "game/vehicles/WrapHolder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TempCustomize, engine::Component)

void TempCustomize::Describe(engine::ClassBuilder<TempCustomize>& c) {
  // The quoted names are separate from the member names: "CustomizeController" and
  // "SceneController" stand for members that start with a small letter. vehicleBuilder is not
  // registered, because RefreshWorkingCopy looks it up from vehicleParent at run time.
  c.Field("priceMultiplier", &TempCustomize::priceMultiplier)
      .Field("modified", &TempCustomize::modified)
      .Field("fetchBodyMods", &TempCustomize::fetchBodyMods)
      .Field("totalPrice", &TempCustomize::totalPrice)
      .Field("backToStock", &TempCustomize::backToStock)
      .Field("windowTint", &TempCustomize::windowTint)
      .Field("bodyMods", &TempCustomize::bodyMods)
      .Field("bodyModColors", &TempCustomize::bodyModColors)
      .Field("bodyColor", &TempCustomize::bodyColor)
      .Field("bodyColorMetallic", &TempCustomize::bodyColorMetallic)
      .Field("lightsColor", &TempCustomize::lightsColor)
      .Field("frontRims", &TempCustomize::frontRims)
      .Field("rearRims", &TempCustomize::rearRims)
      .Field("frontRimsColor", &TempCustomize::frontRimsColor)
      .Field("rearRimsColor", &TempCustomize::rearRimsColor)
      .Field("frontTires", &TempCustomize::frontTires)
      .Field("rearTires", &TempCustomize::rearTires)
      .Field("wrap", &TempCustomize::wrap)
      .Field("wrapColor", &TempCustomize::wrapColor)
      .Field("wrapTileX", &TempCustomize::wrapTileX)
      .Field("wrapTileY", &TempCustomize::wrapTileY)
      .Field("wrapOffsetX", &TempCustomize::wrapOffsetX)
      .Field("wrapOffsetY", &TempCustomize::wrapOffsetY)
      .Field("smokeColor", &TempCustomize::smokeColor)
      .Field("CustomizeController", &TempCustomize::customizeController)
      .Field("SceneController", &TempCustomize::sceneController)
      .Field("vehicleParent", &TempCustomize::vehicleParent)
      .Field("applyModsMoney", &TempCustomize::applyModsMoney)
      .Field("applyModsGold", &TempCustomize::applyModsGold)
      .Field("textPriceMoney", &TempCustomize::textPriceMoney)
      .Field("textPriceGold", &TempCustomize::textPriceGold)
      .Method("RemoveCustomized", &TempCustomize::RemoveCustomized)
      .Method("ResetToSaved", &TempCustomize::ResetToSaved)
      .Method("ResetOEM", &TempCustomize::ResetOEM)
      .Method("RandomSetup", &TempCustomize::RandomSetup)
      .Method("ApplyModsMoney", &TempCustomize::ApplyModsMoney)
      .Method("ApplyModsGold", &TempCustomize::ApplyModsGold)
      .Method("Back", &TempCustomize::Back)
      .Method("RefreshWorkingCopy", &TempCustomize::RefreshWorkingCopy)
      .Method("RefreshEverything", &TempCustomize::RefreshEverything)
      .Order(-60);
}

namespace {

// The match is case-sensitive, so RandomSetup lowers a group's name before it looks for "lights"
// or "fender".
bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

/// The price tag of variant `n` of a list; 0 when the variant or its tag is missing.
int VariantPrice(const std::vector<engine::Ref<engine::SceneObject>>& variants, int n) {
  // The range test has to come before the cast: a negative `n` turned into std::size_t would be a
  // huge index. An empty entry within the range counts as a missing variant.
  if (n < 0 || n >= static_cast<int>(variants.size()) || !variants[static_cast<std::size_t>(n)]) return 0;
  const Price* tag = variants[static_cast<std::size_t>(n)]->GetComponent<Price>();
  return tag ? tag->price : 0;
}

// The same lookup for a body part group, whose variants are its child objects instead of a list;
// an index out of range or a child without a tag gives 0.
int ChildPrice(const engine::SceneObject& group, int n) {
  if (n < 0 || n >= group.childCount()) return 0;
  const Price* tag = group.GetChild(n)->GetComponent<Price>();
  return tag ? tag->price : 0;
}

// A button that is not wired up is skipped, so the screen also works with only one of the two pay
// buttons.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TempCustomize::OnCreate() {
  ClaimInstance(instance, *this);
}

// Each time the component is enabled the builder is looked up again and the bill recalculated,
// since another vehicle may be on show by then.
void TempCustomize::OnEnable() { RefreshWorkingCopy(); }

void TempCustomize::RemoveCustomized() { modified = false; }

// The vehicle on show is the first child of vehicleParent. The result is null without a parent,
// without a child or when that child has no VehicleBuilder, so callers must test it.
VehicleBuilder* TempCustomize::BuilderOnShow() const {
  if (!vehicleParent || vehicleParent->childCount() == 0) return nullptr;
  return vehicleParent->GetChild(0)->gameObject().GetComponent<VehicleBuilder>();
}

// Drops the edits and reloads the simple values at once. The body part lists are only emptied
// here; fetchBodyMods makes the next RefreshWorkingCopy fill them, once it has looked up the
// builder whose groups name the stored values. No bill is calculated, so the pay buttons stay
// hidden until the next one.
void TempCustomize::ResetToSaved() {
  totalPrice = 0;
  modified = true;
  fetchBodyMods = true;
  bodyMods.clear();
  bodyModColors.clear();
  HideGUI();
  bodyColorMetallic = SaveSystem::OwnedVehicleMetallicActiveGet(Data::selectedVehicle);
  SetSavedData();
}

// Reads each value through the same store call that CalculateTotalPrice compares with, so an
// untouched value adds nothing to the bill. Body parts are left to GetBodyMods because their store
// names come from the vehicle's groups.
void TempCustomize::SetSavedData() {
  const int slot = Data::selectedVehicle;
  bodyColor = SaveSystem::OwnedVehicleGetBodyColor(slot);
  bodyColorMetallic = SaveSystem::OwnedVehicleMetallicActiveGet(slot);
  lightsColor = SaveSystem::OwnedVehicleCustomLightsColorGet(slot);
  windowTint = SaveSystem::OwnedVehicleGetWindowsTint(slot);
  frontRims = SaveSystem::OwnedVehicleGetCustomization(slot, "FrontRims");
  rearRims = SaveSystem::OwnedVehicleGetCustomization(slot, "RearRims");
  frontRimsColor = SaveSystem::OwnedVehicleGetCustomizationString(slot, "FrontRimsColor");
  rearRimsColor = SaveSystem::OwnedVehicleGetCustomizationString(slot, "RearRimsColor");
  smokeColor = SaveSystem::OwnedVehicleGetCustomizationString(slot, "WheelSmokeColor");
  frontTires = SaveSystem::OwnedVehicleGetCustomization(slot, "FrontTires");
  rearTires = SaveSystem::OwnedVehicleGetCustomization(slot, "RearTires");
  wrap = SaveSystem::OwnedVehicleGetCustomization(slot, "Wrap");
  wrapColor = SaveSystem::OwnedVehicleGetWrapColor(slot);
  wrapTileX = SaveSystem::OwnedVehicleGetWrapSettings(slot, "TileX");
  wrapTileY = SaveSystem::OwnedVehicleGetWrapSettings(slot, "TileY");
  wrapOffsetX = SaveSystem::OwnedVehicleGetWrapSettings(slot, "OffsetX");
  wrapOffsetY = SaveSystem::OwnedVehicleGetWrapSettings(slot, "OffsetY");
}

// The builder must be looked up first, as both the bill and GetBodyMods use it. After ResetToSaved
// the part lists are still empty while the bill is calculated, so body parts add nothing to that
// bill. The fetch flag is cleared so that later refreshes keep the player's part choices instead
// of reading the saved ones again.
void TempCustomize::RefreshWorkingCopy() {
  vehicleBuilder = BuilderOnShow();
  CalculateTotalPrice();
  if (fetchBodyMods) {
    fetchBodyMods = false;
    GetBodyMods();
  }
}

// Replaces both lists with the saved variants and colours. They stay empty when no builder is
// known. A colour is stored per group and variant, so the variant has to be read first.
void TempCustomize::GetBodyMods() {
  bodyMods.clear();
  bodyModColors.clear();
  if (!vehicleBuilder) return;
  const int slot = Data::selectedVehicle;
  for (const auto& group : vehicleBuilder->bodyMods) {
    if (!group) continue;
    const int variant = SaveSystem::OwnedVehicleGetCustomization(slot, group->name());
    bodyMods.push_back(variant);
    bodyModColors.push_back(SaveSystem::OwnedVehicleGetModPartColor(slot, group->name(), variant));
  }
}

// Lengthens the part lists to one entry per group without touching the entries already there. With
// 2 entries and 5 groups, only groups 2, 3 and 4 are read from the save. An empty group gets
// variant 0 and white as a placeholder, which keeps later entries at their group's index.
void TempCustomize::EnsureGroups(const VehicleBuilder& builder, int slot) {
  const auto& groups = builder.bodyMods;
  for (std::size_t g = bodyMods.size(); g < groups.size(); ++g)
    bodyMods.push_back(groups[g] ? SaveSystem::OwnedVehicleGetCustomization(slot, groups[g]->name()) : 0);
  // Relies on the loop above: bodyMods now reaches every group, so bodyMods[g] exists. The colour
  // read is the one saved for the variant chosen in the working copy, which can differ from the
  // saved variant.
  for (std::size_t g = bodyModColors.size(); g < groups.size(); ++g)
    bodyModColors.push_back(groups[g] ? SaveSystem::OwnedVehicleGetModPartColor(slot, groups[g]->name(), bodyMods[g])
                                      : std::string("#FFFFFF"));
}

// Only recalculates the bill; unlike RefreshWorkingCopy it neither looks up the builder again nor
// fetches body parts.
void TempCustomize::RefreshEverything() { CalculateTotalPrice(); }

void TempCustomize::ResetOEM() {
  VehicleBuilder* builder = BuilderOnShow();
  // The stock values sit on the same object as the builder. A missing builder also leaves
  // `defaults` null, so the one test below covers both and `builder` can be used after it.
  const DefaultData* defaults = builder ? builder->gameObject().GetComponent<DefaultData>() : nullptr;
  if (!defaults) {
    engine::Log::Warning("TempCustomize: no vehicle with stock values on show; back to stock skipped");
    return;
  }
  windowTint = 0.0f;
  bodyColorMetallic = 0;
  bodyColor = defaults->defaultBodyColor;
  lightsColor = defaults->defaultLightsColor;
  frontRims = defaults->frontRims;
  rearRims = defaults->rearRims;
  frontRimsColor = defaults->frontRimsColor;
  rearRimsColor = defaults->rearRimsColor;
  frontTires = defaults->frontTires;
  rearTires = defaults->rearTires;
  bodyMods.clear();
  bodyModColors.clear();
  // Every group goes back to variant 0, and empty groups get an entry too, so indices match the
  // builder's groups. Bumpers take the body colour, which is why bodyColor has to be set to the
  // stock paint before this loop.
  for (const auto& group : builder->bodyMods) {
    const std::string name = group ? Helper::Lower(group->name()) : std::string();
    const bool bumper = Helper::IsFrontOrRearBumper(name);
    bodyMods.push_back(0);
    bodyModColors.push_back(bumper ? bodyColor : "#FFFFFF");
  }
  wrap = defaults->wrap;
  wrapColor = defaults->defaultWrapColor;
  wrapTileX = wrapTileY = 1.0f;
  wrapOffsetX = wrapOffsetY = 0.0f;
  smokeColor = "#FFFFFF33";
  builder->RefreshTempData(false);
  // Must be set before the bill is calculated: CalculateTotalPrice reads the flag, makes that one
  // bill free and clears it.
  backToStock = true;
  CalculateTotalPrice();
}

void TempCustomize::RandomSetup() {
  VehicleBuilder* builder = BuilderOnShow();
  if (!builder) {
    engine::Log::Warning("TempCustomize: no vehicle on show; random look skipped");
    return;
  }
  const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
  bodyColor = Helper::RandomPaintColor();
  bodyColorMetallic = 1;
  lightsColor = Helper::RandomPaintColor();
  windowTint = engine::Random::Range(0.0f, 1.0f);
  frontRims = Helper::RandomVariant(count(builder->frontRimsL));
  rearRims = Helper::RandomVariant(count(builder->rearRimsL));
  frontRimsColor = Helper::RandomPaintColor();
  rearRimsColor = Helper::RandomPaintColor();
  frontTires = Helper::RandomVariant(count(builder->frontTiresL));
  rearTires = Helper::RandomVariant(count(builder->rearTiresL));
  const int groups = count(builder->bodyMods);
  // resize keeps existing entries and fills only new ones with the defaults, so an empty group
  // skipped below keeps what it had.
  bodyMods.resize(static_cast<std::size_t>(groups), 0);
  bodyModColors.resize(static_cast<std::size_t>(groups), "#FFFFFF");
  for (int n = 0; n < groups; ++n) {
    const auto& group = builder->bodyMods[static_cast<std::size_t>(n)];
    if (!group) continue;
    const std::string name = Helper::Lower(group->name());
    // A group named "headlights" stays at variant 0, while "bumper_lights" contains "_lights" and
    // gets a random variant like other parts.
    const bool lightsOnly = Has(name, "lights") && !Has(name, "_lights");
    bodyMods[static_cast<std::size_t>(n)] = lightsOnly ? 0 : Helper::RandomVariant(group->childCount());
    const bool paintedLikeBody = Helper::IsFrontOrRearBumper(name) || Has(name, "fender");
    // Bumpers and fenders follow the new paint, so bodyColor has to be drawn before the loop;
    // other parts keep their current colour.
    if (paintedLikeBody) bodyModColors[static_cast<std::size_t>(n)] = bodyColor;
  }
  const int wraps = WrapHolder::instance ? count(WrapHolder::instance->wraps) : 0;
  wrap = engine::Random::Range(0, wraps);
  wrapTileX = wrapTileY = 1.0f;
  wrapOffsetX = wrapOffsetY = 0.0f;
  wrapColor = "#FFFFFF";
  smokeColor = Helper::RandomPaintColor();
  builder->RefreshTempData(false);
  CalculateTotalPrice();
}

void TempCustomize::ApplyModsMoney() { Pay(false); }
void TempCustomize::ApplyModsGold() { Pay(true); }

// Charges first and stores the look only when the payment succeeds; a refused payment leaves the
// working copy and the bill as they were. The bill is kept in money and converted for gold at this
// point. Setting it to 0 afterwards keeps a paid amount from standing until the next calculation.
void TempCustomize::Pay(bool gold) {
  // Paying closes the customisation with a panel switch; a tap before it ends pays nothing.
  if (sceneController && sceneController->loading) {
    engine::Log::Info("Customisation: the garage is switching panels; the click is ignored");
    return;
  }
  if (!ShowGoldScene::Pay(gold ? Helper::MoneyToGold(totalPrice) : totalPrice, gold,
                          "the customisation of owned vehicle " + std::to_string(Data::selectedVehicle)))
    return;
  ApplyMods();
  totalPrice = 0;
}

void TempCustomize::Back() {}

// Writes the whole working copy, changed or not, and charges nothing itself, so it must only
// follow a successful payment. It ends by hiding the pay buttons and switching to panel 0.
void TempCustomize::ApplyMods() {
  const int slot = Data::selectedVehicle;
  SaveSystem::OwnedVehicleSetBodyColor(slot, bodyColor);
  SaveSystem::OwnedVehicleMetallicSet(slot);
  SaveSystem::OwnedVehicleMetallicActiveSet(slot, bodyColorMetallic);
  SaveSystem::OwnedVehicleCustomLightsColorSet(slot, lightsColor);
  SaveSystem::OwnedVehicleSetWindowsTint(slot, windowTint);
  SaveSystem::OwnedVehicleSetCustomization(slot, "FrontRims", frontRims);
  SaveSystem::OwnedVehicleSetCustomization(slot, "RearRims", rearRims);
  SaveSystem::OwnedVehicleSetCustomizationString(slot, "FrontRimsColor", frontRimsColor);
  SaveSystem::OwnedVehicleSetCustomizationString(slot, "RearRimsColor", rearRimsColor);
  SaveSystem::OwnedVehicleSetCustomizationString(slot, "WheelSmokeColor", smokeColor);
  SaveSystem::OwnedVehicleSetCustomization(slot, "FrontTires", frontTires);
  SaveSystem::OwnedVehicleSetCustomization(slot, "RearTires", rearTires);
  SaveSystem::OwnedVehicleSetCustomization(slot, "Wrap", wrap);
  SaveSystem::OwnedVehicleSetWrapColor(slot, wrapColor);
  SaveSystem::OwnedVehicleSetWrapSettings(slot, "TileX", wrapTileX);
  SaveSystem::OwnedVehicleSetWrapSettings(slot, "TileY", wrapTileY);
  SaveSystem::OwnedVehicleSetWrapSettings(slot, "OffsetX", wrapOffsetX);
  SaveSystem::OwnedVehicleSetWrapSettings(slot, "OffsetY", wrapOffsetY);
  if (vehicleBuilder) {
    const auto& groups = vehicleBuilder->bodyMods;
    // The three lists can differ in length, for instance when the part lists have not been
    // fetched, so only indices present in all of them are stored.
    const std::size_t n = std::min({groups.size(), bodyMods.size(), bodyModColors.size()});
    for (std::size_t i = 0; i < n; ++i) {
      if (!groups[i]) continue;
      SaveSystem::OwnedVehicleSetCustomization(slot, groups[i]->name(), bodyMods[i]);
      // The colour is stored under the variant just chosen, the same key by which
      // CalculateTotalPrice later looks it up.
      SaveSystem::OwnedVehicleSetModPartColor(slot, groups[i]->name(), bodyMods[i], bodyModColors[i]);
    }
  }
  modified = false;
  HideGUI();
  if (sceneController) sceneController->SwitchScene(0);
}

void TempCustomize::CalculateTotalPrice() {
  const int slot = Data::selectedVehicle;
  // The shared price list is preferred and the wired one is the fallback. With neither, the bill
  // is 0 and the method returns before backToStock is read, so that flag stays set for the next
  // bill.
  const CustomizeController* prices = CustomizeController::instance ? CustomizeController::instance.get()
                                                                    : customizeController.get();
  if (!prices) {
    engine::Log::Warning("TempCustomize: no price list; the bill is free");
    totalPrice = 0;
    ShowGUI(true);
    return;
  }
  int total = 0;
  // Adds a price plus a step that grows with the slot number. With priceIncrease 100 and slot 2, a
  // price of 500 adds 500 + 100 * 3 = 800. The sum is formed in long long so that it cannot
  // overflow int before Wrap32 brings it back.
  const auto slotStepped = [&](int p) {
    total = Helper::Wrap32(static_cast<long long>(total) + p + static_cast<long long>(Data::priceIncrease) * (slot + 1LL));
  };
  // The multiplier applies to the new price, not to the running total. The fraction is cut after
  // each item: at multiplier 1.5 a price of 333 takes 800 to 1299, and a second one takes it to
  // 1798, not 1799. Merging or reordering items can therefore change the bill.
  const auto multiplied = [&](int p) {
    total = Helper::TruncToInt(priceMultiplier * static_cast<float>(p) + static_cast<float>(total));
  };
  const VehicleBuilder* builder = vehicleBuilder.get();

  if (bodyColor != SaveSystem::OwnedVehicleGetBodyColor(slot)) slotStepped(prices->priceBodyColor);
  // Looks at a different stored value than the active finish, so turning metallic on costs nothing
  // once OwnedVehicleMetallicGet gives a nonzero value for the slot.
  if (bodyColorMetallic == 1 && SaveSystem::OwnedVehicleMetallicGet(slot) == 0) multiplied(prices->priceMetallicColor);
  // Rims are billed only when they differ from the fitted ones and are not yet owned, so going
  // back to an owned set is free. Without a builder there are no price tags to read and the item
  // is left out.
  if (frontRims != SaveSystem::OwnedVehicleGetCustomization(slot, "FrontRims") &&
      !SaveSystem::IsOwned(slot, "FrontRims", frontRims) && builder)
    slotStepped(VariantPrice(builder->frontRimsL, frontRims));
  // Front and rear rim colours are separate items at the same price, so changing both adds it
  // twice.
  if (frontRimsColor != SaveSystem::OwnedVehicleGetCustomizationString(slot, "FrontRimsColor")) multiplied(prices->rimsPrice);
  if (rearRimsColor != SaveSystem::OwnedVehicleGetCustomizationString(slot, "RearRimsColor")) multiplied(prices->rimsPrice);
  if (frontTires != SaveSystem::OwnedVehicleGetCustomization(slot, "FrontTires") &&
      !SaveSystem::IsOwned(slot, "FrontTires", frontTires) && builder)
    multiplied(VariantPrice(builder->frontTiresL, frontTires));
  if (rearTires != SaveSystem::OwnedVehicleGetCustomization(slot, "RearTires") &&
      !SaveSystem::IsOwned(slot, "RearTires", rearTires) && builder)
    multiplied(VariantPrice(builder->rearTiresL, rearTires));
  if (wrap != SaveSystem::OwnedVehicleGetCustomization(slot, "Wrap")) slotStepped(prices->wrapPrice);
  if (windowTint != SaveSystem::OwnedVehicleGetWindowsTint(slot)) slotStepped(prices->windowsPrice);
  if (builder) {
    const auto& groups = builder->bodyMods;
    // A part's colour is compared with the one saved for the chosen variant, not for the fitted
    // one. Both loops also stop at the end of the working lists, so lists not yet fetched add
    // nothing.
    for (std::size_t i = 0; i < bodyModColors.size() && i < groups.size(); ++i) {
      if (!groups[i]) continue;
      const int variant = i < bodyMods.size() ? bodyMods[i] : 0;
      if (bodyModColors[i] != SaveSystem::OwnedVehicleGetModPartColor(slot, groups[i]->name(), variant))
        multiplied(prices->bodyPrice);
    }
    for (std::size_t i = 0; i < bodyMods.size() && i < groups.size(); ++i) {
      // Ownership alone decides here: a variant already owned is free whether or not it is the one
      // fitted.
      if (!groups[i] || SaveSystem::IsOwned(slot, groups[i]->name(), bodyMods[i])) continue;
      multiplied(ChildPrice(*groups[i], bodyMods[i]));
    }
  }
  bool isFree = false;
  // Going back to stock throws away whatever was added up, so 2300 becomes 0. The flag lasts for
  // one bill; the next calculation charges for differences from the save as usual.
  if (backToStock) {
    backToStock = false;
    total = 0;
    isFree = true;
  } else {
    isFree = total < 1;
  }
  totalPrice = total;
  ShowGUI(isFree);
  engine::Log::Debug("Selected vehicle: " + std::to_string(slot));
}

// Reads totalPrice, so callers must store the new bill first. The gold label uses the same
// conversion as Pay, which keeps the amount shown equal to the amount charged.
void TempCustomize::ShowGUI(bool isFree) {
  const bool free = isFree || totalPrice <= 0;
  SetShown(applyModsMoney, true);
  // A bill that costs something can be paid in gold too; a free one needs one button only.
  SetShown(applyModsGold, !free);
  if (textPriceMoney) textPriceMoney->text = free ? "FREE" : "$" + Helper::FormatN0(totalPrice);
  if (textPriceGold) textPriceGold->text = free ? "FREE" : Helper::FormatN0(Helper::MoneyToGold(totalPrice));
}

// Hides only the buttons; totalPrice and the label texts keep their values until the next ShowGUI.
void TempCustomize::HideGUI() {
  SetShown(applyModsMoney, false);
  SetShown(applyModsGold, false);
}

}  // namespace game
