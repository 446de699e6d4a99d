#include "game/garage/CustomizeController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/WaitSeconds.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Image.h"
#include "game/core/Dialogs.h"
#include "game/core/Helper.h"
#include "game/core/SlideBox.h"
#include "game/garage/PositionCamera.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/WrapHolder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(CustomizeController, engine::Component)

void CustomizeController::Describe(engine::ClassBuilder<CustomizeController>& c) {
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
      .Method("ClickMenuItem", &CustomizeController::ClickMenuItem)
      .Method("ClickColorButton", &CustomizeController::ClickColorButton)
      .Method("ClickMetallicButton", &CustomizeController::ClickMetallicButton)
      .Method("ClickPreviousWrap", &CustomizeController::ClickPreviousWrap)
      .Method("ClickNextWrap", &CustomizeController::ClickNextWrap)
      .Method("DestroyAll", &CustomizeController::DestroyAll)
      .Method("SetStartColor", &CustomizeController::SetStartColor)
      .Order(-50);
}

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool NameHas(const std::string& name, std::string_view part) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower.find(part) != std::string::npos;
}

void DestroyChildren(const engine::Ref<engine::SceneObject>& strip) {
  if (!strip) return;
  for (int i = strip->childCount() - 1; i >= 0; --i) engine::Destroy(strip->GetChild(i));
}

}  // namespace

void CustomizeController::OnCreate() {
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

VehicleBuilder* CustomizeController::Builder() const { return vehicleBuilder_.get(); }

void CustomizeController::OnEnable() {
  modCounter = 0;
  vehicleBuilder_ = nullptr;
  if (vehicleParent && vehicleParent->childCount() > 0)
    vehicleBuilder_ = vehicleParent->GetChild(0)->gameObject().GetComponent<VehicleBuilder>();
  activeMod = 0;
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) activePart = 0;
  else if (!temp->bodyMods.empty()) activePart = temp->bodyMods[0];
  if (temp) {
    // A colour never stored (an empty text) leaves the picker as it is.
    const auto show = [](const engine::Ref<engine::ColorPicker>& picker, const std::string& color) {
      if (picker && !color.empty()) picker->SetColor(Helper::StringToColor(color));
    };
    show(colorPickerBody, temp->bodyColor);
    show(colorPickerSmoke, temp->smokeColor);
    show(colorPickerRims, temp->frontRimsColor);
  }
  Listen();
  selectedMenu = kPaintMenu;
  started = true;
  engine::Analytics::CustomEvent("showCustomize");
}

void CustomizeController::OnDisable() {
  StopListening();
  DestroyOptionItems();
  DestroyPartItems();
}

void CustomizeController::Listen() {
  StopListening();
  if (colorPickerBody) bodyListener_ = colorPickerBody->onValueChanged.AddListener([this](engine::Color c) { SetBodyColor(c); });
  if (colorPickerSmoke)
    smokeListener_ = colorPickerSmoke->onValueChanged.AddListener([this](engine::Color c) { SetSmokeColor(c); });
  if (colorPickerWrap) wrapListener_ = colorPickerWrap->onValueChanged.AddListener([this](engine::Color c) { SetWrapColor(c); });
}

void CustomizeController::StopListening() {
  if (colorPickerBody && bodyListener_) colorPickerBody->onValueChanged.RemoveListener(bodyListener_);
  if (colorPickerSmoke && smokeListener_) colorPickerSmoke->onValueChanged.RemoveListener(smokeListener_);
  if (colorPickerWrap && wrapListener_) colorPickerWrap->onValueChanged.RemoveListener(wrapListener_);
  bodyListener_ = smokeListener_ = wrapListener_ = 0;
}

void CustomizeController::OnFrame() {
  if (started) {
    started = false;
    SwitchMenu();
  }
  if (wasBodyModsClicked && ++modCounter >= 3) {
    // The body-part menu opens its group a second time here; that menu comes with its screen.
    wasBodyModsClicked = false;
    modCounter = 0;
  }
}

void CustomizeController::ClickMenuItem(int s) {
  if ((s == kRimsMenu || s == kTiresMenu) && Builder() && Builder()->tracksEnabled) {
    if (Dialogs::instance) Dialogs::instance->ShowDialogs(kTracksDialog, false, 0, false);
    else engine::Log::Warning("CustomizeController: rims and tyres are not offered while tracks are fitted");
    return;
  }
  selectedMenu = s;
  SwitchMenu();
}

void CustomizeController::SwitchMenu() {
  if (sidebarParent) {
    for (int i = 0; i < sidebarParent->childCount(); ++i) {
      engine::SceneObject* entry = sidebarParent->GetChild(i);
      auto* image = entry->GetComponent<engine::Image>();
      if (!image) continue;
      if (i == selectedMenu) image->color = activeSidebarMenuColor;
      else if (!NameHas(entry->name(), "random")) image->color = engine::Color::clear();
    }
  }
  DestroyOptionItems();
  DestroyPartItems();
  if (slideBox) slideBox->HideAllSidePanels();
  if (Builder()) Builder()->HideWheelSmoke();
  Show(frontRearHolder, false);
  Show(tintedWindowsSliderHolder, false);
  Show(WrapsSliderHolder, false);
  if (metallicButton) {
    metallicButton->onClick.RemoveAllListeners();
    metallicButton->gameObject().SetActive(false);
  }
  isInteriorBodyMods = false;
  wasBodyModsClicked = false;
  Show(bottomBar, false);
  Show(subBottomBar, false);
  Show(paintBottomBar, false);

  int yaw = -1;
  TempCustomize* temp = TempCustomize::instance.get();
  switch (selectedMenu) {
    case 1:
      Show(paintBottomBar, true);
      if (slideBox) slideBox->ShowSidePanel(1);
      engine::Log::Info("Showsidepanel body paint colorpicker");
      // Every switch hides the metallic switch; the paint menu is where it is offered.
      if (metallicButton) metallicButton->gameObject().SetActive(true);
      ShowMetallicCaption();
      yaw = 125;
      break;
    case 2:
    case 3:
      // The rims and tyres strips come with their menus; the bars and the camera are set here.
      Show(bottomBar, true);
      Show(frontRearHolder, true);
      if (slideBox) slideBox->HideAllSidePanels();
      yaw = selectedMenu == 2 ? 120 : 235;
      break;
    case 4:
      Show(frontRearHolder, false);
      Show(tintedWindowsSliderHolder, true);
      yaw = 130;
      break;
    case 5:
      if (slideBox) slideBox->HideSidePanel(4);
      if (temp) {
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
      break;  // 0 and 6 (body parts, interior) keep the camera; other numbers open nothing
  }
  if (yaw >= 0 && positionCamera) positionCamera->Click(yaw);
  if (positionCamera) {
    if (isInteriorBodyMods) positionCamera->ZoomIn(0.0f, 6.0f);
    else positionCamera->ZoomReset();
  }
  Show(frontRearHolder, false);
}

void CustomizeController::ClickColorButton(int panel) {
  if (slideBox) slideBox->SwitchSidePanel(panel);
}

void CustomizeController::ShowMetallicCaption() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!metallicButton || !temp) return;
  if (auto* caption = metallicButton->gameObject().GetComponentInChildren<engine::Text>(true))
    caption->text = temp->bodyColorMetallic == 1 ? "SET MAT COLOR" : "SET METALLIC COLOR";
}

void CustomizeController::ClickMetallicButton(int) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  temp->bodyColorMetallic = temp->bodyColorMetallic == 1 ? 0 : 1;
  if (Builder()) Builder()->SetBodyColor(temp->bodyColor, temp->bodyColorMetallic);
  ShowMetallicCaption();
  temp->RefreshWorkingCopy();
}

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
  smoke.a = kSmokeAlpha;
  temp->smokeColor = Helper::ColorToString(smoke, true);
  if (Builder()) Builder()->SetWheelSmokeColor(temp->smokeColor);
  temp->RefreshWorkingCopy();
}

void CustomizeController::SetWrapColor(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  temp->wrapColor = Helper::ColorToString(picked);
  ShowWrap();
}

int CustomizeController::WrapCount() const {
  if (Builder() && Builder()->limitMaxWraps) return Builder()->maxWraps;
  return WrapHolder::instance ? static_cast<int>(WrapHolder::instance->wraps.size()) : 0;
}

void CustomizeController::ShowWrapLabel(float value) {
  if (!wrapLabel_ && sliderWrap) wrapLabel_ = sliderWrap->gameObject().GetComponentInChildren<engine::Text>(true);
  if (!wrapLabel_) return;
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::round(value * 100.0f) / 100.0f);
  wrapLabel_->text = text;
}

void CustomizeController::RefreshWrapSlider() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!sliderWrap || !temp) return;
  sliderWrap->onValueChanged.RemoveAllListeners();
  sliderWrap->interactable = true;
  sliderWrap->SetWholeNumbers(true);
  sliderWrap->SetMinValue(0.0f);
  sliderWrap->SetMaxValue(static_cast<float>(std::max(0, WrapCount() - 1)));
  sliderWrap->SetValueWithoutNotify(static_cast<float>(temp->wrap));
  ShowWrapLabel(sliderWrap->value());
  sliderWrap->onValueChanged.AddListener([this](float v) { SliderWrapChangeValue(v); });
}

void CustomizeController::SliderWrapChangeValue(float value) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  ShowWrapLabel(value);
  activeWrap = static_cast<int>(value);
  temp->wrap = activeWrap;
  temp->RefreshWorkingCopy();
  ShowWrap();
}

void CustomizeController::ShowWrap() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  temp->wrap = activeWrap;
  if (Builder())
    Builder()->SetWrap(activeWrap, temp->wrapColor, temp->wrapTileX, temp->wrapTileY, temp->wrapOffsetX, temp->wrapOffsetY);
}

void CustomizeController::ClickPreviousWrap() {
  const int count = WrapCount();
  if (--activeWrap < 0) activeWrap = count - 1;
  if (sliderWrap) sliderWrap->SetValue(static_cast<float>(activeWrap));
}

void CustomizeController::ClickNextWrap() {
  const int count = WrapCount();
  if (++activeWrap >= count) activeWrap = 0;
  if (sliderWrap) sliderWrap->SetValue(static_cast<float>(activeWrap));
}

void CustomizeController::StretchScrollHorizontal(engine::SceneObject* strip, int totalItems, float spacing) {
  auto* rect = strip ? strip->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) {
    engine::Log::Warning("CustomizeController: a strip without a layout rectangle cannot be sized");
    return;
  }
  rect->SetOffsetMax({0.0f, 0.0f});
  rect->sizeDelta = {static_cast<float>(totalItems) * spacing, rect->sizeDelta.y};
  engine::SceneObject* view = strip->parent() ? strip->parent()->parent() : nullptr;
  scroll_ = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
  if (!scroll_) return;
  scroll_->SetHorizontalNormalizedPosition(0.0f);
  StartRoutine(ScrollToStartLater());
}

engine::Routine CustomizeController::ScrollToStartLater() {
  co_await engine::WaitSeconds{0.2f};
  if (scroll_) scroll_->SetHorizontalNormalizedPosition(0.0f);
}

void CustomizeController::DestroyAll() {
  DestroyOptionItems();
  DestroyPartItems();
}

void CustomizeController::DestroyOptionItems() { DestroyChildren(optionParent); }
void CustomizeController::DestroyPartItems() { DestroyChildren(partParent); }

void CustomizeController::SetStartColor() {}

}  // namespace game
