/*
 * Runs the garage's customisation screen: it builds strips of priced options, shows the chosen
 * parts, wheels, wraps and colours on the vehicle, and records them in the shared TempCustomize
 * working copy. OnEnable finds the vehicle's builder, loads the stored choices and leaves the
 * first SwitchMenu to OnFrame. SwitchMenu resets panels, strips and body material before it opens
 * selectedMenu. Wheel strips, and part strips after a group click, are only flagged, and OnFrame
 * builds them once the old items are gone. Handlers write to the working copy and show the result
 * through VehicleBuilder; either can be null, so both are tested before use.
 */
#include "game/garage/CustomizeController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/WaitSeconds.h"
#include "engine/platform/Analytics.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/garage/BodyPartVariants.h"
#include "game/garage/FrontRearButtons.h"
#include "game/garage/IsInterior.h"
#include "game/garage/PositionCamera.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/ui/SlideBox.h"
#include "game/vehicles/Price.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/WrapHolder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(CustomizeController, engine::Component)

void CustomizeController::Describe(engine::ClassBuilder<CustomizeController>& c) {
  // The strings are registration names and need not match the C++ names: "PositionCamera" stands
  // for positionCamera and "SlideBox" for slideBox. Renaming a member therefore does not rename
  // its entry here.
  c.Field("priceBodyColor", &CustomizeController::priceBodyColor)
      .Field("priceMetallicColor", &CustomizeController::priceMetallicColor)
      .Field("rimsPrice", &CustomizeController::rimsPrice)
      .Field("bodyPrice", &CustomizeController::bodyPrice)
      .Field("wrapPrice", &CustomizeController::wrapPrice)
      .Field("windowsPrice", &CustomizeController::windowsPrice)
      .Field("smokeColorPrice", &CustomizeController::smokeColorPrice)
      .Field("priceMultiplier", &CustomizeController::priceMultiplier)
      .Field("vehicleParent", &CustomizeController::vehicleParent)
      .Field("PositionCamera", &CustomizeController::positionCamera)
      .Field("SlideBox", &CustomizeController::slideBox)
      .Field("colorPickerBody", &CustomizeController::colorPickerBody)
      .Field("colorPickerRims", &CustomizeController::colorPickerRims)
      .Field("colorPickerSmoke", &CustomizeController::colorPickerSmoke)
      .Field("colorPickerWrap", &CustomizeController::colorPickerWrap)
      .Field("colorPickerPart", &CustomizeController::colorPickerPart)
      .Field("FrontRearButtons", &CustomizeController::frontRearButtons)
      .Field("optionPrefab", &CustomizeController::optionPrefab)
      .Field("activeOptionColor", &CustomizeController::activeOptionColor)
      .Field("partPrefab", &CustomizeController::partPrefab)
      .Field("activePartColor", &CustomizeController::activePartColor)
      .Field("defaultPartColor", &CustomizeController::defaultPartColor)
      .Field("modText", &CustomizeController::modText)
      .Field("interiorActiveMaterial", &CustomizeController::interiorActiveMaterial)
      .Field("sidebarParent", &CustomizeController::sidebarParent)
      .Field("activeSidebarMenuColor", &CustomizeController::activeSidebarMenuColor)
      .Field("bottomBar", &CustomizeController::bottomBar)
      .Field("optionParent", &CustomizeController::optionParent)
      .Field("subBottomBar", &CustomizeController::subBottomBar)
      .Field("partParent", &CustomizeController::partParent)
      .Field("paintBottomBar", &CustomizeController::paintBottomBar)
      .Field("WrapsSliderHolder", &CustomizeController::WrapsSliderHolder)
      .Field("sliderWrap", &CustomizeController::sliderWrap)
      .Field("tintedWindowsSliderHolder", &CustomizeController::tintedWindowsSliderHolder)
      .Field("metallicButton", &CustomizeController::metallicButton)
      .Field("titleMenu", &CustomizeController::titleMenu)
      .Field("frontRearHolder", &CustomizeController::frontRearHolder)
      .Field("rimColorButton", &CustomizeController::rimColorButton)
      .Method("ClickMenuItem", &CustomizeController::ClickMenuItem)
      .Method("ClickColorButton", &CustomizeController::ClickColorButton)
      .Method("ClickMetallicButton", &CustomizeController::ClickMetallicButton)
      .Method("ClickPreviousWrap", &CustomizeController::ClickPreviousWrap)
      .Method("ClickNextWrap", &CustomizeController::ClickNextWrap)
      .Method("DestroyAll", &CustomizeController::DestroyAll)
      .Method("SetStartColor", &CustomizeController::SetStartColor)
      .Method("ClickBodyMod", &CustomizeController::ClickBodyMod)
      .Method("ClickPart", &CustomizeController::ClickPart)
      .Method("ClickRim", &CustomizeController::ClickRim)
      .Method("ClickTire", &CustomizeController::ClickTire)
      .Method("ClickFrontRims", &CustomizeController::ClickFrontRims)
      .Method("ClickRearRims", &CustomizeController::ClickRearRims)
      .Method("ClickFrontTires", &CustomizeController::ClickFrontTires)
      .Method("ClickRearTires", &CustomizeController::ClickRearTires)
      .Order(-50);
}

namespace {

// An unset reference is skipped, so SwitchMenu can hide and show its holders without testing each
// one first.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Takes the text by value and removes each occurrence of the character: "FRONT BUMPERS" without
// the blank becomes "FRONTBUMPERS".
std::string Without(std::string text, char gone) {
  text.erase(std::remove(text.begin(), text.end(), gone), text.end());
  return text;
}

/// The option label of a body-part group: "Front_Bumpers" reads "FRONT BUMPERS".
std::string GroupLabel(const std::string& name) { return Without(Helper::Upper(Helper::AddSpacesToUppercase(name)), '_'); }

// A null variant and one without a Price component both cost 0. CreatePartItem in turn labels a
// price of 0 as owned.
int PriceOf(const engine::SceneObject* variant) {
  const auto* tag = variant ? variant->GetComponent<Price>() : nullptr;
  return tag ? tag->price : 0;
}

// Does nothing for a null item or one without an image, so callers can pass the result of GetChild
// straight in.
void Tint(engine::SceneObject* item, const engine::Color& color) {
  if (auto* image = item ? item->GetComponent<engine::Image>() : nullptr) image->color = color;
}

void Label(engine::SceneObject* item, const std::string& text) {
  if (auto* label = item ? item->GetComponentInChildren<engine::Text>(true) : nullptr) label->text = text;
}

// Looks the path up before loading, so a variant without a picture yields a null sprite instead of
// a failed load.
std::shared_ptr<engine::Sprite> Thumbnail(const std::string& path) {
  if (!engine::Resources::Exists(path)) return nullptr;
  return engine::Resources::Load<engine::Sprite>(path);
}

/// The working copy's variant of group `mod`, 0 when it has none.
int WorkingVariant(const TempCustomize* temp, int mod) {
  // A negative number, one past the end and a missing working copy all fall back to variant 0, so
  // callers can pass activeMod unchecked.
  if (!temp || mod < 0 || mod >= static_cast<int>(temp->bodyMods.size())) return 0;
  return temp->bodyMods[static_cast<std::size_t>(mod)];
}

/// Whether the working copy holds group `mod` of the vehicle on show, once grown to its groups.
bool Reach(TempCustomize& temp, const VehicleBuilder* builder, int mod) {
  // Growing comes before the range check, so a group the working copy did not hold yet can pass
  // it. Both lists are checked because SetColor indexes bodyModColors with the same number that
  // SetWorkingVariant uses for bodyMods.
  if (builder) temp.EnsureGroups(*builder, Data::selectedVehicle);
  return mod >= 0 && mod < static_cast<int>(temp.bodyMods.size()) && mod < static_cast<int>(temp.bodyModColors.size());
}

// A write to a group that is still out of reach after growing is dropped without a message.
void SetWorkingVariant(TempCustomize* temp, const VehicleBuilder* builder, int mod, int variant) {
  if (temp && Reach(*temp, builder, mod)) temp->bodyMods[static_cast<std::size_t>(mod)] = variant;
}

void DestroyChildren(const engine::Ref<engine::SceneObject>& strip) {
  if (!strip) return;
  // Counting down keeps the remaining indices valid whether a destroyed child leaves the list at
  // once or later. Code that refills a strip must not assume it is empty straight after this call;
  // OnFrame waits for childCount to reach 0.
  for (int i = strip->childCount() - 1; i >= 0; --i) engine::Destroy(strip->GetChild(i));
}

}  // namespace

void CustomizeController::OnCreate() {
  ClaimInstance(instance, *this);
}

// Returns a borrowed pointer that is null when no vehicle with a VehicleBuilder stands on
// vehicleParent.
VehicleBuilder* CustomizeController::Builder() const { return vehicleBuilder_.get(); }

// Prepares a visit in a fixed order: builder first, then group and variant, then pickers, then
// listeners, and the body material before the first SwitchMenu, which compares against it.
void CustomizeController::OnEnable() {
  modCounter = 0;
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  vehicleBuilder_ = car ? car->GetComponent<VehicleBuilder>() : nullptr;
  // Each visit starts afresh: the last visit's light variant, open menu and pending strip builds
  // belong to a vehicle that is gone and must not steer this one.
  currentPart = nullptr;
  frontLightsObject = nullptr;
  isInteriorBodyMods = false;
  wasBodyModsClicked = false;
  buildNewParts = buildNewRims = buildNewTires = false;
  activeMod = 0;
  ShowModLabel();
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) activePart = 0;
  else if (!temp->bodyMods.empty()) activePart = temp->bodyMods[0];
  // ShowMod ends in ShowPart, so the stored variant of group 0 is put on the vehicle here. It
  // relies on activeMod and activePart being set above.
  ShowMod(false);
  if (temp) {
    // A colour never stored (an empty text) leaves the picker as it is.
    const auto show = [](const engine::Ref<engine::ColorPicker>& picker, const std::string& color) {
      if (picker && !color.empty()) picker->SetColor(Helper::StringToColor(color));
    };
    // The pickers are loaded before Listen attaches the handlers, so loading a stored colour does
    // not run SetBodyColor and its siblings and write the colour back.
    show(colorPickerBody, temp->bodyColor);
    show(colorPickerSmoke, temp->smokeColor);
    show(colorPickerRims, temp->frontRimsColor);
    activeFrontRims = temp->frontRims;
    activeRearRims = temp->rearRims;
    activeFrontTires = temp->frontTires;
    activeRearTires = temp->rearTires;
  }
  // Empty means that no rim colour has been picked for that axle in this visit; RefreshColorRims
  // then leaves the stored colour alone.
  currentColorFront.clear();
  currentColorRear.clear();
  activeFrontView = true;
  Listen();
  selectedMenu = kPaintMenu;
  FindBodyMaterial();
  // Defers the first SwitchMenu to the next OnFrame, which clears the flag, so it runs once per
  // enable.
  started = true;
  engine::Analytics::CustomEvent("showCustomize");
}

// The handlers capture this controller, so they are detached from the pickers while it is
// disabled. The items' click callbacks go away with the two strips.
void CustomizeController::OnDisable() {
  StopListening();
  DestroyOptionItems();
  DestroyPartItems();
}

void CustomizeController::Listen() {
  // Detaching first makes a repeated call harmless: without it each picker would hold two
  // handlers, and the token of the older one would be overwritten and lost.
  StopListening();
  if (colorPickerBody) bodyListener_ = colorPickerBody->onValueChanged.AddListener([this](engine::Color c) { SetBodyColor(c); });
  if (colorPickerSmoke)
    smokeListener_ = colorPickerSmoke->onValueChanged.AddListener([this](engine::Color c) { SetSmokeColor(c); });
  if (colorPickerWrap) wrapListener_ = colorPickerWrap->onValueChanged.AddListener([this](engine::Color c) { SetWrapColor(c); });
  if (colorPickerPart) partListener_ = colorPickerPart->onValueChanged.AddListener([this](engine::Color c) { SetColor(c); });
  if (colorPickerRims) rimsListener_ = colorPickerRims->onValueChanged.AddListener([this](engine::Color c) { SetColorRims(c); });
}

// Removes just the listeners whose tokens were kept by Listen, so other listeners on the same
// pickers stay attached.
void CustomizeController::StopListening() {
  if (colorPickerBody && bodyListener_) colorPickerBody->onValueChanged.RemoveListener(bodyListener_);
  if (colorPickerSmoke && smokeListener_) colorPickerSmoke->onValueChanged.RemoveListener(smokeListener_);
  if (colorPickerWrap && wrapListener_) colorPickerWrap->onValueChanged.RemoveListener(wrapListener_);
  if (colorPickerPart && partListener_) colorPickerPart->onValueChanged.RemoveListener(partListener_);
  if (colorPickerRims && rimsListener_) colorPickerRims->onValueChanged.RemoveListener(rimsListener_);
  // Zero is the mark for "not attached" that the tests above rely on, so a second call finds
  // nothing to remove.
  bodyListener_ = smokeListener_ = wrapListener_ = partListener_ = rimsListener_ = 0;
}

// Carries out work that other methods only flagged: the first menu switch, the second opening of a
// group, and the strip builds that must wait for old items to disappear.
void CustomizeController::OnFrame() {
  if (started) {
    started = false;
    SwitchMenu();
  }
  // The counter advances only while the flag is set, because the right-hand side is skipped
  // otherwise. Starting at 0 it reads 1, 2, 3 on successive frames, and the group is opened on the
  // third.
  if (wasBodyModsClicked && ++modCounter >= 3) {
    // The group is opened once more, so its side panel and zoom win over the menu switch's.
    wasBodyModsClicked = false;
    modCounter = 0;
    ClickBodyMod(activeMod);
  }
  TempCustomize* temp = TempCustomize::instance.get();
  // The build waits until the strip has no children. New items added behind old ones would get the
  // wrong child index, and the highlighting finds an item by that index.
  if (buildNewParts && partParent && partParent->childCount() == 0) {
    buildNewParts = false;
    BuildSubMenuBodyParts();
    // Replays the stored choice as if it had been clicked, which highlights the new item and shows
    // the variant on the vehicle.
    if (GroupCount() > 0) ClickPart(WorkingVariant(temp, activeMod));
  }
  // Rims and tyres share optionParent with the group names, so the items of the previous menu must
  // be gone before the rims are added.
  if (buildNewRims && optionParent && optionParent->childCount() == 0) {
    buildNewRims = false;
    BuildSubMenuRims();
    // The replayed click takes the rim of the axle in view and goes through PickWheel, so it also
    // writes to the working copy and refreshes the vehicle.
    if (temp) ClickRim(activeFrontView ? temp->frontRims : temp->rearRims);
  }
  if (buildNewTires && optionParent && optionParent->childCount() == 0) {
    buildNewTires = false;
    BuildSubMenuTires();
    if (temp) ClickTire(activeFrontView ? temp->frontTires : temp->rearTires);
  }
}

// While tracks are fitted, rims and tyres are refused before selectedMenu changes, so the open
// menu stays as it is. The player gets a dialog, or the log a warning when no dialog object
// exists.
void CustomizeController::ClickMenuItem(int s) {
  if ((s == kRimsMenu || s == kTiresMenu) && Builder() && Builder()->tracksEnabled) {
    if (Dialogs::instance) Dialogs::instance->ShowDialogs(kTracksDialog, false, 0, false);
    else engine::Log::Warning("CustomizeController: rims and tyres are not offered while tracks are fitted");
    return;
  }
  selectedMenu = s;
  SwitchMenu();
}

// Closes whatever the last menu left behind and then opens selectedMenu. The closing half does not
// depend on which menu was open, so a new menu must have its holder and flags reset there too.
void CustomizeController::SwitchMenu() {
  if (sidebarParent) {
    for (int i = 0; i < sidebarParent->childCount(); ++i) {
      engine::SceneObject* entry = sidebarParent->GetChild(i);
      auto* image = entry->GetComponent<engine::Image>();
      if (!image) continue;
      // A sidebar entry's child index is its menu number, so reordering the entries changes which
      // one lights up. Entries with "random" in their name keep their colour when they are not
      // selected.
      if (i == selectedMenu) image->color = activeSidebarMenuColor;
      else if (!Helper::NameHas(entry->name(), "random")) image->color = engine::Color::clear();
    }
  }
  DestroyOptionItems();
  DestroyPartItems();
  if (slideBox) slideBox->HideAllSidePanels();
  if (Builder()) Builder()->HideWheelSmoke();
  Show(frontRearHolder, false);
  Show(tintedWindowsSliderHolder, false);
  Show(WrapsSliderHolder, false);
  Show(rimColorButton, false);
  if (metallicButton) {
    metallicButton->onClick.RemoveAllListeners();
    metallicButton->gameObject().SetActive(false);
  }
  // Passing two empty functions detaches the front and rear callbacks, so a rims callback cannot
  // fire after the player has moved to another menu.
  BindFrontRear(nullptr, nullptr);
  // Both flags are cleared here and set again only by the body and interior case, which keeps a
  // pending reopening from leaking into another menu.
  isInteriorBodyMods = false;
  wasBodyModsClicked = false;
  // The interior menu puts interiorActiveMaterial in the body slot, and the next switch puts the
  // vehicle's own material back here. This has to happen before the cases below, because entering
  // the interior menu swaps the slot again.
  if (Builder() && Builder()->bodyColor && bodyMaterialIndex >= 0 && defaultMaterial) {
    auto* body = Builder()->bodyColor->GetComponent<engine::Renderer>();
    const auto index = static_cast<std::size_t>(bodyMaterialIndex);
    if (body && index < body->sharedMaterials.size() && body->sharedMaterials[index] != defaultMaterial) {
      engine::Log::Debug("Not default material, set it now");
      SetBodyMaterial(defaultMaterial);
    }
  }
  Show(bottomBar, false);
  Show(subBottomBar, false);
  Show(paintBottomBar, false);

  // Stays -1 for menus that leave the camera's angle alone, such as the body and interior menus.
  int yaw = -1;
  TempCustomize* temp = TempCustomize::instance.get();
  switch (selectedMenu) {
    case kBodyMenu:
    case kInteriorMenu: {
      const bool interior = selectedMenu == kInteriorMenu;
      Show(bottomBar, true);
      Show(subBottomBar, true);
      // Must be set before the strips are built and the camera is zoomed, since ClickBodyMod,
      // ShowMod and the zoom at the end of this method all read it.
      isInteriorBodyMods = interior;
      // Asks OnFrame to open activeMod a second time a few frames later.
      wasBodyModsClicked = true;
      if (titleMenu) titleMenu->gameObject().SetActive(false);
      if (slideBox) slideBox->SwitchSidePanel(0);
      if (interior) SetBodyMaterial(interiorActiveMaterial);
      // The group is chosen before the label, the highlighted option and the part strip, because
      // all three are derived from activeMod.
      activeMod = interior ? GetFirstInteriorBodyMod() : 0;
      ShowModLabel();
      if (interior) BuildMenuInteriorBodyMods();
      else BuildMenuBodyMods();
      BuildSubMenuBodyParts();
      // Uses the variant stored in the working copy, so opening the menu shows the current choice
      // and does not reset the part to 0.
      if (GroupCount() > 0) ClickPart(WorkingVariant(temp, activeMod));
      break;
    }
    case 1:
      Show(paintBottomBar, true);
      if (slideBox) slideBox->ShowSidePanel(1);
      engine::Log::Debug("Showsidepanel body paint colorpicker");
      // Every switch hides the metallic switch; the paint menu is where it is offered.
      if (metallicButton) metallicButton->gameObject().SetActive(true);
      ShowMetallicCaption();
      yaw = 125;
      break;
    case kRimsMenu:
      Show(bottomBar, true);
      Show(frontRearHolder, true);
      if (slideBox) slideBox->HideAllSidePanels();
      // The old items were destroyed above but may still be counted as children, so the strip is
      // built by OnFrame rather than here.
      buildNewRims = true;
      Show(rimColorButton, true);
      BindFrontRear([this] { ClickFrontRims(); }, [this] { ClickRearRims(); });
      // Sets activeFrontView to true before OnFrame builds the strip, so the menu opens on the
      // front list even if the rear was in view last.
      ClickFrontRims();
      yaw = 120;
      break;
    case kTiresMenu:
      Show(bottomBar, true);
      Show(frontRearHolder, true);
      buildNewTires = true;
      BindFrontRear([this] { ClickFrontTires(); }, [this] { ClickRearTires(); });
      // As with the rims, this selects the front axle before the flagged strip build reads
      // activeFrontView.
      ClickFrontTires();
      yaw = 235;
      break;
    case 4:
      Show(frontRearHolder, false);
      Show(tintedWindowsSliderHolder, true);
      yaw = 130;
      break;
    case 5:
      if (slideBox) slideBox->HideSidePanel(4);
      if (temp) {
        // activeWrap is loaded before the picker is touched. If setting the picker raises its
        // change event, SetWrapColor ends in ShowWrap, which writes activeWrap into temp->wrap; a
        // stale number would replace the stored wrap.
        activeWrap = temp->wrap;
        if (colorPickerWrap && !temp->wrapColor.empty()) colorPickerWrap->SetColor(Helper::StringToColor(temp->wrapColor));
      }
      RefreshWrapSlider();
      Show(WrapsSliderHolder, true);
      yaw = 120;
      break;
    case 7:
      Show(frontRearHolder, false);
      if (slideBox) slideBox->ShowSidePanel(3);
      if (Builder()) Builder()->ShowWheelSmoke();
      yaw = 340;
      break;
    default:
      break;  // another number opens nothing
  }
  // Negative means no turn was asked for; 0 would still count as an angle.
  if (yaw >= 0 && positionCamera) positionCamera->Click(yaw);
  // The zoom is settled on each switch, so leaving the interior menu also brings the camera back
  // out.
  if (positionCamera) {
    if (isInteriorBodyMods) positionCamera->ZoomIn(0.0f, 6.0f);
    else positionCamera->ZoomReset();
  }
  Show(frontRearHolder, false);
}

void CustomizeController::ClickColorButton(int panel) {
  if (slideBox) slideBox->SwitchSidePanel(panel);
}

// The caption names what the next click will do, not the present state: with bodyColorMetallic at
// 1 it offers the mat colour.
void CustomizeController::ShowMetallicCaption() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!metallicButton || !temp) return;
  if (auto* caption = metallicButton->gameObject().GetComponentInChildren<engine::Text>(true))
    caption->text = temp->bodyColorMetallic == 1 ? "SET MAT COLOR" : "SET METALLIC COLOR";
}

void CustomizeController::ClickMetallicButton(int) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  // Any value other than 1 turns into 1, so the flag is 0 or 1 after the first click whatever was
  // stored before.
  temp->bodyColorMetallic = temp->bodyColorMetallic == 1 ? 0 : 1;
  if (Builder()) Builder()->SetBodyColor(temp->bodyColor, temp->bodyColorMetallic);
  // Comes after the flag is flipped, since the caption is derived from it.
  ShowMetallicCaption();
  temp->RefreshWorkingCopy();
}

// Handler of the body picker. The colour is stored as text first, and the builder is then given
// that same text with the current metallic flag, so the vehicle shows exactly what was stored.
void CustomizeController::SetBodyColor(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  temp->bodyColor = Helper::ColorToString(picked);
  if (Builder()) Builder()->SetBodyColor(temp->bodyColor, temp->bodyColorMetallic);
  temp->RefreshWorkingCopy();
}

void CustomizeController::SetSmokeColor(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  engine::Color smoke = picked;
  // The picker's own alpha is discarded: smoke is stored with kSmokeAlpha whatever the player
  // picks.
  smoke.a = kSmokeAlpha;
  temp->smokeColor = Helper::ColorToString(smoke, true);
  if (Builder()) Builder()->SetWheelSmokeColor(temp->smokeColor);
  temp->RefreshWorkingCopy();
}

// Only the colour changes here; ShowWrap applies it together with the current wrap number, tiling
// and offset.
void CustomizeController::SetWrapColor(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  temp->wrapColor = Helper::ColorToString(picked);
  ShowWrap();
}

// A vehicle that limits its wraps supplies its own count, otherwise the shared list's size is
// used. Valid wrap numbers run from 0 to the count minus 1, and 0 means there is nothing to step
// through.
int CustomizeController::WrapCount() const {
  if (Builder() && Builder()->limitMaxWraps) return Builder()->maxWraps;
  return WrapHolder::instance ? static_cast<int>(WrapHolder::instance->wraps.size()) : 0;
}

void CustomizeController::ShowWrapLabel(float value) {
  // The label is looked up on first use and kept, so dragging the slider does not search its
  // children on each change.
  if (!wrapLabel_ && sliderWrap) wrapLabel_ = sliderWrap->gameObject().GetComponentInChildren<engine::Text>(true);
  if (!wrapLabel_) return;
  wrapLabel_->text = Helper::FormatDecimals2(value);
}

void CustomizeController::RefreshWrapSlider() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!sliderWrap || !temp) return;
  // The old listeners go before the range is changed and the new one is added last. A change of
  // limits could otherwise move the value and store a wrap that the player never chose.
  sliderWrap->onValueChanged.RemoveAllListeners();
  sliderWrap->interactable = true;
  sliderWrap->SetWholeNumbers(true);
  sliderWrap->SetMinValue(0.0f);
  // Twelve wraps give a maximum of 11. With no wraps the maximum is held at 0 instead of becoming
  // -1, which would lie below the minimum.
  sliderWrap->SetMaxValue(static_cast<float>(std::max(0, WrapCount() - 1)));
  // Set without notifying, because this mirrors the working copy and must not count as a choice by
  // the player.
  sliderWrap->SetValueWithoutNotify(static_cast<float>(temp->wrap));
  ShowWrapLabel(sliderWrap->value());
  sliderWrap->onValueChanged.AddListener([this](float v) { SliderWrapChangeValue(v); });
}

// Where slider drags and the previous and next buttons meet: it updates the label, activeWrap and
// the working copy, and then the vehicle.
void CustomizeController::SliderWrapChangeValue(float value) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  ShowWrapLabel(value);
  // The slider is limited to whole numbers, so the cast loses nothing.
  activeWrap = static_cast<int>(value);
  temp->wrap = activeWrap;
  temp->RefreshWorkingCopy();
  ShowWrap();
}

void CustomizeController::ShowWrap() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  // Keeps the working copy in step for callers such as SetWrapColor, which do not set the number
  // themselves.
  temp->wrap = activeWrap;
  if (Builder())
    Builder()->SetWrap(activeWrap, temp->wrapColor, temp->wrapTileX, temp->wrapTileY, temp->wrapOffsetX, temp->wrapOffsetY);
}

void CustomizeController::ClickPreviousWrap() {
  const int count = WrapCount();
  if (count <= 0) return;  // no wraps to step through
  // Steps round the end: with 5 wraps, going back from 0 gives -1, which becomes 4.
  if (--activeWrap < 0) activeWrap = count - 1;
  // SetValue is used rather than the silent variant because the slider's listener does the storing
  // and showing; this method only changes activeWrap.
  if (sliderWrap) sliderWrap->SetValue(static_cast<float>(activeWrap));
}

void CustomizeController::ClickNextWrap() {
  const int count = WrapCount();
  if (count <= 0) return;
  // With 5 wraps, stepping on from 4 gives 5, which is no valid number and becomes 0.
  if (++activeWrap >= count) activeWrap = 0;
  if (sliderWrap) sliderWrap->SetValue(static_cast<float>(activeWrap));
}

// Sizes a strip to its items and scrolls it to the start. The width is the item count times the
// spacing, so 8 items at a spacing of 100 make it 800 wide; the spacing must be the one used to
// place the items.
void CustomizeController::StretchScrollHorizontal(engine::SceneObject* strip, int totalItems, float spacing) {
  auto* rect = strip ? strip->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) {
    engine::Log::Warning("CustomizeController: a strip without a layout rectangle cannot be sized");
    return;
  }
  rect->SetOffsetMax({0.0f, 0.0f});
  // Assigned after the offset, so this width is the one that stands. The height is carried over
  // unchanged.
  rect->sizeDelta = {static_cast<float>(totalItems) * spacing, rect->sizeDelta.y};
  // The scroll component is expected two levels above the strip. When it is not there the strip is
  // still sized, just not scrolled.
  engine::SceneObject* view = strip->parent() ? strip->parent()->parent() : nullptr;
  scroll_ = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
  if (!scroll_) return;
  scroll_->SetHorizontalNormalizedPosition(0.0f);
  StartRoutine(ScrollToStartLater());
}

engine::Routine CustomizeController::ScrollToStartLater() {
  co_await engine::WaitSeconds{0.2f};
  // scroll_ is read after the wait, so this acts on the scroll view of the strip that was sized
  // last, and it is tested again because it may have changed in the meantime.
  if (scroll_) scroll_->SetHorizontalNormalizedPosition(0.0f);
}

void CustomizeController::DestroyAll() {
  DestroyOptionItems();
  DestroyPartItems();
}

void CustomizeController::DestroyOptionItems() { DestroyChildren(optionParent); }
void CustomizeController::DestroyPartItems() { DestroyChildren(partParent); }

void CustomizeController::SetStartColor() {}

// Body-part and interior menus.

int CustomizeController::GroupCount() const { return Builder() ? static_cast<int>(Builder()->bodyMods.size()) : 0; }

// GroupCount is 0 without a builder, so the range check also rules out a null Builder() on the
// next line. The result can still be null when the entry itself is unset.
engine::SceneObject* CustomizeController::Group(int mod) const {
  if (mod < 0 || mod >= GroupCount()) return nullptr;
  return Builder()->bodyMods[static_cast<std::size_t>(mod)].get();
}

void CustomizeController::ShowModLabel() {
  if (modText) modText->text = ActiveGroupLabel();
}

// Empty when activeMod names no group. The text is used for display, and also to find thumbnails
// and to decide which groups take a colour, so a renamed group object affects all three.
std::string CustomizeController::ActiveGroupLabel() const {
  engine::SceneObject* group = Group(activeMod);
  return group ? GroupLabel(group->name()) : std::string();
}

engine::SceneObject* CustomizeController::CreateItem(const std::shared_ptr<engine::Template>& prefab,
                                                     engine::SceneObject* strip, float x, const std::string& name,
                                                     const std::string& label, std::function<void()> onClick) {
  // Both are needed before anything is created; callers get null and must test it before they add
  // a thumbnail.
  if (!prefab || !strip) {
    engine::Log::Warning("CustomizeController: a strip item needs its template and its strip");
    return nullptr;
  }
  engine::SceneObject* item = engine::Instantiate(prefab, strip);
  if (!item) return nullptr;
  item->SetName(name);
  if (auto* rect = item->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {x, 0.0f};
  Label(item, label);
  // The callback belongs to the item's own button, so destroying the strip's items also ends their
  // callbacks.
  if (auto* button = item->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(onClick));
  item->SetActive(true);
  return item;
}

void CustomizeController::CreateOptionItem(const std::string& text, int orderIndex, int modId) {
  // A negative modId means that the item's place is also its group number. Interior items pass
  // both: if group 4 is the first interior group, it sits at place 0 but its click opens group 4.
  const int id = modId < 0 ? orderIndex : modId;
  CreateItem(optionPrefab, optionParent.get(), pomakPos * static_cast<float>(orderIndex), text, text,
             [this, id] { ClickBodyMod(id); });
}

// Falls back to group 0 when the vehicle has no interior group, so activeMod never becomes
// negative here.
int CustomizeController::GetFirstInteriorBodyMod() const {
  for (int i = 0; i < GroupCount(); ++i)
    if (Group(i) && Group(i)->GetComponent<IsInterior>()) return i;
  return 0;
}

void CustomizeController::BuildMenuBodyMods() {
  DestroyOptionItems();
  int count = 0;
  for (int i = 0; i < GroupCount(); ++i) {
    engine::SceneObject* group = Group(i);
    if (!group || group->GetComponent<IsInterior>()) continue;
    // Place and click both use the group number i, while the strip's width uses count. The two
    // agree as long as no skipped group comes before a body-part group.
    CreateOptionItem(GroupLabel(group->name()), i, -1);
    ++count;
  }
  RefreshBottomOptionMenu(false);
  StretchScrollHorizontal(optionParent.get(), count, pomakPos);
}

void CustomizeController::BuildMenuInteriorBodyMods() {
  DestroyOptionItems();
  int k = 0;
  for (int i = 0; i < GroupCount(); ++i) {
    engine::SceneObject* group = Group(i);
    if (!group || !group->GetComponent<IsInterior>()) continue;
    // The running number k places the item without gaps, and i tells the click which group to
    // open. After the loop k equals the number of items and sizes the strip.
    CreateOptionItem(GroupLabel(group->name()), k++, i);
  }
  RefreshBottomOptionMenu(true);
  StretchScrollHorizontal(optionParent.get(), k, pomakPos);
}

// Makes one item per child of the active group, so item n, variant n and the number saved for
// ownership are all the same. It only adds items; emptying the strip beforehand is left to the
// caller.
void CustomizeController::BuildSubMenuBodyParts() {
  engine::SceneObject* group = Group(activeMod);
  if (!group) return;
  const int count = group->childCount();
  for (int n = 0; n < count; ++n) {
    engine::SceneObject* variant = group->GetChild(n);
    CreatePartItem(PriceOf(variant), n, variant->name());
  }
  RefreshBottomPartMenu();
  StretchScrollHorizontal(partParent.get(), count, pomakPosPart);
}

void CustomizeController::CreatePartItem(int price, int orderIndex, const std::string& partName) {
  engine::SceneObject* group = Group(activeMod);
  // The fraction is cut off, not rounded: a price of 333 at a multiplier of 1.5 gives 499.5 and is
  // shown as $499.
  const int p = Helper::TruncToInt(priceMultiplier * static_cast<float>(price));
  // A part whose final price is 0 counts as owned without asking the save. That includes a small
  // price cut down to 0, such as 1 at a multiplier of 0.5.
  const bool owned = p == 0 || (group && SaveSystem::IsOwned(Data::selectedVehicle, group->name(), orderIndex));
  engine::SceneObject* item = CreateItem(partPrefab, partParent.get(), pomakPosPart * static_cast<float>(orderIndex),
                                         partName, owned ? "OWNED" : "$" + std::to_string(p),
                                         [this, orderIndex] { ClickPart(orderIndex); });
  // The item's first child is expected to hold the thumbnail. A missing picture sets a null sprite
  // there.
  if (item && item->childCount() > 0)
    if (auto* thumb = item->GetChild(0)->GetComponent<engine::Image>()) thumb->sprite = GetPartSprite(partName);
}

std::shared_ptr<engine::Sprite> CustomizeController::GetPartSprite(const std::string& name) const {
  // The sprite names know the groups by their one-word form ("FRONTBUMPERS"), the label has blanks.
  const std::string vehicle = Builder() ? Builder()->gameObject().name() : std::string();
  return Thumbnail("Thumbs/" + Helper::PartSpriteName(name, Without(ActiveGroupLabel(), ' '), vehicle));
}

// Recolours the existing items without rebuilding them. The flag must match the menu that filled
// the strip, because it decides which groups are counted and how an item is found.
void CustomizeController::RefreshBottomOptionMenu(bool isInterior) {
  if (!optionParent) return;
  int k = 0;
  for (int i = 0; i < GroupCount(); ++i) {
    engine::SceneObject* group = Group(i);
    if (!group) continue;
    const bool interiorGroup = group->GetComponent<IsInterior>() != nullptr;
    if (interiorGroup != isInterior) continue;
    // Body-part items sit at their group's number, interior items at their running number.
    const int item = isInterior ? k++ : i;
    // The strip may hold fewer items than there are groups, for example while it is being
    // refilled, so a missing item is passed over.
    if (item >= optionParent->childCount()) continue;
    // Unselected options are made fully clear, whereas unselected parts get defaultPartColor.
    Tint(optionParent->GetChild(item), i == activeMod ? activeOptionColor : engine::Color::clear());
  }
}

void CustomizeController::RefreshBottomPartMenu() {
  if (!partParent || GroupCount() == 0) return;
  for (int n = 0; n < partParent->childCount(); ++n)
    Tint(partParent->GetChild(n), n == activePart ? activePartColor : defaultPartColor);
}

// Opens a group. The label and highlight change at once, but the part strip is only emptied here;
// buildNewParts has OnFrame fill it once the old items are gone.
void CustomizeController::ClickBodyMod(int mod) {
  activeMod = mod;
  ShowModLabel();
  DestroyPartItems();
  // Loaded before ShowMod, which shows activePart on the vehicle. The previous group's variant
  // number would otherwise be applied to this group.
  if (GroupCount() > 0) activePart = WorkingVariant(TempCustomize::instance.get(), mod);
  RefreshBottomOptionMenu(isInteriorBodyMods);
  buildNewParts = true;
  ShowMod(false);
}

// Sets the camera and the colour panel for the active group and then shows its variant. The
// parameter is unnamed and has no effect.
void CustomizeController::ShowMod(bool) {
  if (positionCamera) {
    if (isInteriorBodyMods) positionCamera->ZoomIn(0.0f, 6.0f);
    else positionCamera->ZoomReset();
  }
  // Groups that take a colour; their labels are compared in one-word form ("FRONT BUMPERS" too).
  static constexpr std::string_view kColoured[] = {"FRONTBUMPERS", "REARBUMPERS", "FENDERS",
                                                   "SIDEMIRRORS",  "SIDEPANEL",   "CAGE"};
  // Removing the blanks lets one table entry match both spellings, so "FRONT BUMPERS" and
  // "FRONTBUMPERS" are treated alike.
  const std::string label = Without(ActiveGroupLabel(), ' ');
  const bool coloured = std::find(std::begin(kColoured), std::end(kColoured), label) != std::end(kColoured);
  // Panel 0 is opened for groups that take a colour. For the others, whichever panel is open gets
  // closed, so no picker stays up for a part that cannot be painted.
  if (slideBox) {
    if (coloured) slideBox->SwitchSidePanel(0);
    else slideBox->HideSidePanel(slideBox->activeSidePanel);
  }
  ShowPart();
}

// Handles a click on a part item and is also called to replay a stored choice. The choice is
// recorded before it is shown, and the working copy is refreshed last, when the vehicle already
// carries the part.
void CustomizeController::ClickPart(int p) {
  TempCustomize* temp = TempCustomize::instance.get();
  activePart = p;
  if (GroupCount() > 0) SetWorkingVariant(temp, Builder(), activeMod, p);
  RefreshBottomPartMenu();
  ShowPart();
  if (temp) temp->RefreshWorkingCopy();
}

void CustomizeController::ShowPart() {
  engine::SceneObject* group = Group(activeMod);
  if (!group) return;
  TempCustomize* temp = TempCustomize::instance.get();
  // The callback receives the variant object that was put on show and keeps it in currentPart,
  // which is what SetColor paints later. It also records the number again, which covers calls that
  // did not come through ClickPart.
  BodyPartVariants::Show(*group, activePart, Helper::Lower(ActiveGroupLabel()), Builder(), frontLightsObject,
                         [this, temp](engine::SceneObject& variant) {
                           currentPart = &variant;
                           SetWorkingVariant(temp, Builder(), activeMod, activePart);
                         });
}

void CustomizeController::SetColor(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  const std::string color = Helper::ColorToString(picked);
  // The colour is stored per group, and before the early returns below, so it is kept even when
  // nothing can be painted directly.
  if (Reach(*temp, Builder(), activeMod)) temp->bodyModColors[static_cast<std::size_t>(activeMod)] = color;
  temp->RefreshEverything();
  const std::string label = Helper::Upper(ActiveGroupLabel());
  // The spare wheel keeps its stored colour but is not painted here, and without a shown variant
  // there is no object to paint.
  if (label == "SPARE WHEEL" || !currentPart) return;
  auto* renderer = currentPart->GetComponent<engine::MeshRenderer>();
  const bool fender = label.find("FENDER") != std::string::npos;
  // Lights have no painted body: the colour goes to the lens flares on the variant's direct
  // children and is stored a second time as lightsColor. This branch comes before the renderer
  // test because it needs no renderer.
  if (label == "LIGHTS") {
    temp->lightsColor = color;
    for (int c = 0; c < currentPart->childCount(); ++c)
      if (auto* flare = currentPart->GetChild(c)->GetComponent<engine::LensFlare>()) flare->color = picked;
    return;
  }
  if (!renderer) return;
  const auto& materials = renderer->materials();
  // The material in a slot, null when the slot is empty or missing.
  const auto slot = [&materials](std::size_t i) { return i < materials.size() ? materials[i].get() : nullptr; };
  if (fender) {
    // A fender's random-coloured material is left alone; its painted one takes the colour.
    if (slot(0) && !Helper::NameHas(slot(0)->name(), "random")) slot(0)->SetColor(picked);
    else if (slot(1) && !Helper::NameHas(slot(1)->name(), "random")) slot(1)->SetColor(picked);
    return;
  }
  // The first slot is preferred. The second is tried only when the first is empty or its material
  // has no "_Color" property, and if neither qualifies nothing is painted.
  if (slot(0) && slot(0)->HasProperty("_Color")) slot(0)->SetColor(picked);
  else if (slot(1) && slot(1)->HasProperty("_Color")) slot(1)->SetColor(picked);
}

// Remembers which material slot of the body carries the paint and what was in it. It must run
// while the vehicle's own material is still fitted, before the interior menu swaps the slot.
void CustomizeController::FindBodyMaterial() {
  defaultMaterial = nullptr;
  // Stays -1 when no material name contains "bodycolor"; SwitchMenu and SetBodyMaterial then leave
  // the body untouched.
  bodyMaterialIndex = -1;
  auto* body = Builder() && Builder()->bodyColor ? Builder()->bodyColor->GetComponent<engine::Renderer>() : nullptr;
  if (!body) return;
  const auto& materials = body->materials();
  // The loop does not stop at a match, so with several matching slots the last one is used.
  for (std::size_t i = 0; i < materials.size(); ++i)
    if (materials[i] && Helper::NameHas(materials[i]->name(), "bodycolor")) {
      bodyMaterialIndex = static_cast<int>(i);
      defaultMaterial = materials[i];
    }
}

void CustomizeController::SetBodyMaterial(const std::shared_ptr<engine::Material>& material) {
  auto* body = Builder() && Builder()->bodyColor ? Builder()->bodyColor->GetComponent<engine::Renderer>() : nullptr;
  // Any missing piece makes this a no-op, so an unset interiorActiveMaterial simply leaves the
  // body as it is.
  if (!body || !material || bodyMaterialIndex < 0) return;
  // Works on a copy of the list and assigns the whole list back, so the other slots keep their
  // materials.
  auto list = body->sharedMaterials;
  const auto index = static_cast<std::size_t>(bodyMaterialIndex);
  if (index >= list.size()) return;
  list[index] = material;
  body->sharedMaterials = list;
}

// Rims and tyres menus.

void CustomizeController::BindFrontRear(std::function<void()> front, std::function<void()> rear) {
  // The holder's first child is the front button and the second the rear one. A missing child or
  // button leaves a null entry, which is skipped below.
  engine::Button* buttons[2] = {nullptr, nullptr};
  if (frontRearHolder)
    for (int i = 0; i < 2 && i < frontRearHolder->childCount(); ++i)
      buttons[i] = frontRearHolder->GetChild(i)->GetComponent<engine::Button>();
  // The old callbacks are removed by token before new ones are added. Otherwise one press would
  // run both the rims and the tyres handler after moving between those menus.
  if (buttons[0] && frontListener_) buttons[0]->onClick.RemoveListener(frontListener_);
  if (buttons[1] && rearListener_) buttons[1]->onClick.RemoveListener(rearListener_);
  frontListener_ = rearListener_ = 0;
  // An empty function adds nothing and leaves the token at 0, which is how SwitchMenu unbinds both
  // buttons.
  if (front && buttons[0]) frontListener_ = buttons[0]->onClick.AddListener(std::move(front));
  if (rear && buttons[1]) rearListener_ = buttons[1]->onClick.AddListener(std::move(rear));
}

// The rims and tyres menus are one strip logic over two descriptions.
const CustomizeController::WheelMenu CustomizeController::kRimMenu{
    &VehicleBuilder::frontRimsL, &VehicleBuilder::rearRimsL, &TempCustomize::frontRims, &TempCustomize::rearRims,
    &CustomizeController::activeFrontRims, &CustomizeController::activeRearRims, "FrontRims", "RearRims",
    "Thumbs/Wheels/", &CustomizeController::ClickRim, true, true};
// Same layout as the rims entry, but both flags are off: tyre labels use the price multiplier, and
// a front tyre pick leaves the rear axle alone. The field order must match WheelMenu, as the
// values are given by position.
const CustomizeController::WheelMenu CustomizeController::kTireMenu{
    &VehicleBuilder::frontTiresL, &VehicleBuilder::rearTiresL, &TempCustomize::frontTires, &TempCustomize::rearTires,
    &CustomizeController::activeFrontTires, &CustomizeController::activeRearTires, "FrontTires", "RearTires",
    "Thumbs/Tires/", &CustomizeController::ClickTire, false, false};

// Picks the left-hand wheel list of one axle through the menu's member pointer. The result points
// into the builder and is not a copy, so it must not be kept beyond the builder's life.
const std::vector<engine::Ref<engine::SceneObject>>* CustomizeController::WheelList(const WheelMenu& menu,
                                                                                      bool front) const {
  const VehicleBuilder* builder = Builder();
  if (!builder) return nullptr;
  return &(builder->*(front ? menu.frontList : menu.rearList));
}

void CustomizeController::BuildWheelStrip(const WheelMenu& menu) {
  const auto* list = WheelList(menu, activeFrontView);
  if (!list) return;
  for (std::size_t n = 0; n < list->size(); ++n) {
    const engine::SceneObject* variant = (*list)[n].get();
    // An unset variant still gets an item, with price 0 and no name, so that item numbers stay
    // equal to variant numbers.
    CreateWheelItem(menu, PriceOf(variant), static_cast<int>(n), variant ? variant->name() : std::string());
  }
  // Rewrites the labels that CreateWheelItem has just set, so the prices the player sees come from
  // RefreshWheelStrip.
  RefreshWheelStrip(menu);
  StretchScrollHorizontal(optionParent.get(), static_cast<int>(list->size()), pomakPosPart);
}

void CustomizeController::CreateWheelItem(const WheelMenu& menu, int price, int orderIndex,
                                          const std::string& partName) {
  // Ownership is saved separately for the front and rear axles, hence the choice of key. Unlike
  // body parts, a wheel with a price of 0 is not treated as owned.
  const bool owned = SaveSystem::IsOwned(Data::selectedVehicle, activeFrontView ? menu.frontKey : menu.rearKey,
                                         orderIndex);
  const int p = Helper::TruncToInt(priceMultiplier * static_cast<float>(price));
  // Copied out of the menu so that the callback holds the member pointer itself and no reference
  // to the description.
  const auto click = menu.click;
  engine::SceneObject* item = CreateItem(partPrefab, optionParent.get(), pomakPosPart * static_cast<float>(orderIndex),
                                         partName, owned ? "OWNED" : "$" + std::to_string(p),
                                         [this, click, orderIndex] { (this->*click)(orderIndex); });
  if (item && item->childCount() > 0)
    if (auto* thumb = item->GetChild(0)->GetComponent<engine::Image>())
      thumb->sprite = Thumbnail(std::string(menu.thumbs).append(partName));
}

// Updates highlight and labels for the axle in view without rebuilding the strip, so it serves
// both a new pick and a change of axle.
void CustomizeController::RefreshWheelStrip(const WheelMenu& menu) {
  const auto* list = WheelList(menu, activeFrontView);
  if (!list || !optionParent) return;
  const int active = this->*(activeFrontView ? menu.activeFront : menu.activeRear);
  const char* key = activeFrontView ? menu.frontKey : menu.rearKey;
  // The strip can be empty or shorter than the list, for instance when SwitchWheelView runs before
  // OnFrame has built it; the smaller number keeps both indices in range.
  const int count = std::min(optionParent->childCount(), static_cast<int>(list->size()));
  for (int k = 0; k < count; ++k) {
    engine::SceneObject* item = optionParent->GetChild(k);
    Tint(item, k == active ? activePartColor : defaultPartColor);
    // With a rim price of 500, a priceIncrease of 100 and selectedVehicle at 2, the label shows
    // 500 + 100 * 3 = $800. The sum is made in 64 bits and brought back to 32 by Wrap32, so it
    // cannot overflow on the way.
    const int price = PriceOf((*list)[static_cast<std::size_t>(k)].get());
    // The rim labels carry the per-slot step that the bill charges for a rim; the tyre labels
    // the price factor, as their items were made.
    const long long shown = menu.labelsCarrySlotStep
                                ? static_cast<long long>(price) +
                                      static_cast<long long>(Data::priceIncrease) * (Data::selectedVehicle + 1LL)
                                : Helper::TruncToInt(priceMultiplier * static_cast<float>(price));
    // Appended rather than joined with "+": GCC 12 misreads that join as an overlapping copy.
    Label(item, SaveSystem::IsOwned(Data::selectedVehicle, key, k)
                    ? std::string("OWNED")
                    : std::string("$").append(std::to_string(Helper::Wrap32(shown))));
  }
}

// Stores a pick for the axle in view, then refreshes the vehicle, the strip and the working copy
// in that order. The active number must be set before the strip is refreshed, as the highlight is
// read from it.
void CustomizeController::PickWheel(const WheelMenu& menu, int variant) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  if (activeFrontView) {
    temp->*menu.tempFront = variant;
    // A front rim pick dresses the rear axle too, when the rear list has that rim.
    if (menu.frontDressesRear) {
      const auto* rear = WheelList(menu, false);
      // With 6 rear rims, a front pick of 4 is copied to the rear, while a pick of 7 leaves the
      // rear rim as it was. Without a rear list there is nothing to check against and the number
      // is copied.
      if (!rear || (variant >= 0 && variant < static_cast<int>(rear->size()))) temp->*menu.tempRear = variant;
    }
    this->*menu.activeFront = variant;
  } else {
    temp->*menu.tempRear = variant;
    this->*menu.activeRear = variant;
  }
  if (Builder()) Builder()->RefreshTempData(false);
  RefreshWheelStrip(menu);
  temp->RefreshWorkingCopy();
}

void CustomizeController::SwitchWheelView(const WheelMenu& menu, bool front) {
  // Set first, because RefreshWheelStrip uses it to choose the list, the ownership key and the
  // active number.
  activeFrontView = front;
  if (frontRearButtons) {
    if (front) frontRearButtons->ClickFront();
    else frontRearButtons->ClickRear();
  }
  RefreshWheelStrip(menu);
}

// These thin wrappers only bind the shared strip code to one of the two descriptions; a change in
// behaviour belongs in the shared methods or in the description's flags.
void CustomizeController::BuildSubMenuRims() { BuildWheelStrip(kRimMenu); }
void CustomizeController::BuildSubMenuTires() { BuildWheelStrip(kTireMenu); }
void CustomizeController::CreatePartItemRims(int price, int orderIndex, const std::string& partName) {
  CreateWheelItem(kRimMenu, price, orderIndex, partName);
}
void CustomizeController::CreatePartItemTires(int price, int orderIndex, const std::string& partName) {
  CreateWheelItem(kTireMenu, price, orderIndex, partName);
}
std::shared_ptr<engine::Sprite> CustomizeController::GetRimsSprite(const std::string& name) const {
  return Thumbnail(std::string(kRimMenu.thumbs).append(name));
}
std::shared_ptr<engine::Sprite> CustomizeController::GetTiresSprite(const std::string& name) const {
  return Thumbnail(std::string(kTireMenu.thumbs).append(name));
}
void CustomizeController::RefreshBottomRimsMenu() { RefreshWheelStrip(kRimMenu); }
void CustomizeController::RefreshBottomTiresMenu() { RefreshWheelStrip(kTireMenu); }
// kRimMenu holds this method as its click handler, so an item click arrives here and returns to
// the shared code with the right description. ClickTire does the same for kTireMenu.
void CustomizeController::ClickRim(int rim) { PickWheel(kRimMenu, rim); }
void CustomizeController::ClickTire(int tire) { PickWheel(kTireMenu, tire); }
void CustomizeController::ClickFrontRims() { SwitchWheelView(kRimMenu, true); }
void CustomizeController::ClickRearRims() { SwitchWheelView(kRimMenu, false); }
void CustomizeController::ClickFrontTires() { SwitchWheelView(kTireMenu, true); }
void CustomizeController::ClickRearTires() { SwitchWheelView(kTireMenu, false); }

void CustomizeController::SetColorRims(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  const std::string color = Helper::ColorToString(picked);
  // Each axle keeps its own picked colour, so painting one does not change what was picked for the
  // other.
  if (activeFrontView) currentColorFront = color;
  else currentColorRear = color;
  RefreshColorRims();
}

// Applies the picked colour of the axle in view to the working copy and to the rim now fitted
// there. The other axle is not touched, and an empty colour, meaning none picked yet, changes
// nothing.
void CustomizeController::RefreshColorRims() {
  TempCustomize* temp = TempCustomize::instance.get();
  const std::string& color = activeFrontView ? currentColorFront : currentColorRear;
  if (!temp || color.empty()) return;
  if (activeFrontView) {
    temp->frontRimsColor = color;
    // The rim number goes along with the colour because the builder paints a particular variant;
    // activeFrontRims must therefore match the rim on show.
    if (Builder()) Builder()->SetFrontRimsColor(activeFrontRims, color);
  } else {
    temp->rearRimsColor = color;
    if (Builder()) Builder()->SetRearRimsColor(activeRearRims, color);
  }
  temp->RefreshWorkingCopy();
}

}  // namespace game
