/*
 * Edits the wrap fields of the shared TempCustomize working copy and lays them on the vehicle
 * through its builder. The active mode decides which field the slider and the plus and minus
 * buttons change. Tiling and offset reach the working copy through the slider's listener, while
 * the wrap number is held in activeWrap and written by ShowWrap. Clicks, held buttons and colour
 * picks all finish in ShowWrap, so the vehicle is updated from one place.
 */
#include "game/garage/Wraps.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Helper.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/WrapHolder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Wraps, engine::Component)

void Wraps::Describe(engine::ClassBuilder<Wraps>& c) {
  c.Field("vehicleParent", &Wraps::vehicleParent)
      .Field("colorPicker", &Wraps::colorPicker)
      .Field("slider", &Wraps::slider)
      .Field("buttons", &Wraps::buttons)
      .Field("activeButtonColor", &Wraps::activeButtonColor)
      .Method("ClickButon", &Wraps::ClickButon)
      .Method("ClickPrevious", &Wraps::ClickPrevious)
      .Method("ClickNext", &Wraps::ClickNext)
      .Method("ClickPlusButton", &Wraps::ClickPlusButton)
      .Method("ClickMinusButton", &Wraps::ClickMinusButton)
      .Method("ClickPressedPlus", &Wraps::ClickPressedPlus)
      .Method("ClickPressedMinus", &Wraps::ClickPressedMinus)
      .Method("ClickPressedReleased", &Wraps::ClickPressedReleased)
      .Method("SliderChangeValue", &Wraps::SliderChangeValue);
}

int Wraps::WrapCount() const { return WrapHolder::instance ? static_cast<int>(WrapHolder::instance->wraps.size()) : 0; }

void Wraps::OnEnable() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  vehicleBuilder = car ? car->GetComponent<VehicleBuilder>() : nullptr;
  TempCustomize* temp = TempCustomize::instance.get();
  // Starts from the wrap already in the working copy, because ShowWrap writes activeWrap back over
  // it; without a working copy it starts at 0.
  activeWrap = temp ? temp->wrap : 0;
  if (slider) sliderValue = slider->gameObject().GetComponentInChildren<engine::Text>(true);
  SetActive();
  if (colorPicker) {
    // A non-zero handle means the listener is already attached, so it is not added twice.
    // OnDisable resets it to 0, which lets the next enable attach again.
    if (!listener_) listener_ = colorPicker->onValueChanged.AddListener([this](engine::Color picked) { SetBodyColor(picked); });
    if (temp && !temp->wrapColor.empty()) colorPicker->SetColor(Helper::StringToColor(temp->wrapColor));
  }
}

void Wraps::OnDisable() {
  if (colorPicker && listener_) colorPicker->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void Wraps::OnFrame() {
  // Only the sign of the tick counts: each one runs a full click, so holding and clicking follow
  // the same path and limits.
  if (const int step = hold.Tick()) {
    if (step > 0) ClickPlusButton();
    else ClickMinusButton();
  }
}

void Wraps::SetActive() {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i])
      if (auto* image = buttons[i]->gameObject().GetComponent<engine::Image>())
        image->color = static_cast<int>(i) == active ? activeButtonColor : normalButtonColor;
  RefreshSlider();
}

void Wraps::ShowLabel(float value) {
  if (!sliderValue) return;
  sliderValue->text = Helper::FormatDecimals2(value);
}

void Wraps::RefreshSlider() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!slider || !temp) return;
  // Detached while the range and value change, so that switching modes cannot write a half-set
  // slider value into the working copy.
  slider->onValueChanged.RemoveAllListeners();
  struct Mode {
    bool interactable;
    bool whole;
    float max;
    float value;
  };
  // The row index is the mode number, so the order must match the switch in SliderChangeValue.
  // With 12 wraps, mode 0 runs from 0 to 11; with none, the maximum is held at 0 instead of -1.
  // Its slider cannot be dragged, only moved by the buttons.
  const Mode modes[] = {
      {false, true, static_cast<float>(std::max(0, WrapCount() - 1)), static_cast<float>(temp->wrap)},
      {true, false, 10.0f, temp->wrapTileX},
      {true, false, 10.0f, temp->wrapTileY},
      {true, false, 2.0f, temp->wrapOffsetX},
      {true, false, 2.0f, temp->wrapOffsetY},
  };
  if (active < 0 || active >= static_cast<int>(std::size(modes))) return;
  const Mode& mode = modes[active];
  slider->interactable = mode.interactable;
  slider->SetWholeNumbers(mode.whole);
  slider->SetMinValue(0.0f);
  slider->SetMaxValue(mode.max);
  slider->SetValueWithoutNotify(mode.value);
  ShowLabel(slider->value());
  slider->onValueChanged.AddListener([this](float v) { SliderChangeValue(v); });
}

void Wraps::SliderChangeValue(float value) {
  TempCustomize* temp = TempCustomize::instance.get();
  ShowLabel(value);
  if (!temp) return;
  switch (active) {
    // Returns without ShowWrap, since the click that moved the slider calls it afterwards, once
    // activeWrap is up to date.
    case 0: temp->wrap = static_cast<int>(value); return;
    case 1: temp->wrapTileX = value; break;
    case 2: temp->wrapTileY = value; break;
    case 3: temp->wrapOffsetX = value; break;
    case 4: temp->wrapOffsetY = value; break;
    default: return;
  }
  ShowWrap();
}

void Wraps::ClickPlusButton() {
  if (active == 0) {
    // Stops at the last wrap instead of going round as ClickNext does: with 12 wraps, 11 stays 11.
    // An empty registry gives 0.
    activeWrap = std::min(activeWrap + 1, std::max(0, WrapCount() - 1));
    if (slider) slider->SetValue(slider->value() + 1.0f);
  } else if (slider) {
    // SetValue notifies SliderChangeValue, which stores the new tiling or offset before ShowWrap
    // below reads it. Without that listener the old placement would be laid on again.
    slider->SetValue(slider->value() + kStep);
  }
  ShowWrap();
}

void Wraps::ClickMinusButton() {
  if (active == 0) {
    activeWrap = std::max(activeWrap - 1, 0);
    if (slider) slider->SetValue(slider->value() - 1.0f);
  } else if (slider) {
    slider->SetValue(slider->value() - kStep);
  }
  ShowWrap();
}

void Wraps::ShowWrap() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  temp->wrap = activeWrap;
  if (vehicleBuilder)
    vehicleBuilder->SetWrap(activeWrap, temp->wrapColor, temp->wrapTileX, temp->wrapTileY, temp->wrapOffsetX,
                            temp->wrapOffsetY);
}

void Wraps::ClickPrevious() {
  // Without this check an empty registry would leave activeWrap at -1. Otherwise the step goes
  // round: with 12 wraps, 0 is followed by 11.
  if (WrapCount() <= 0) return;  // no wraps to step through
  if (--activeWrap < 0) activeWrap = WrapCount() - 1;
  ShowWrap();
}

void Wraps::ClickNext() {
  if (WrapCount() <= 0) return;
  if (++activeWrap >= WrapCount()) activeWrap = 0;
  ShowWrap();
}

void Wraps::SetBodyColor(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  // The colour is kept as text, the form in which the working copy stores it and SetWrap receives
  // it.
  currentColor = Helper::ColorToString(picked);
  temp->wrapColor = currentColor;
  ShowWrap();
}

void Wraps::ClickButon(int mode) {
  active = mode;
  SetActive();
}

void Wraps::ClickPressedPlus() { hold.Press(true); }

void Wraps::ClickPressedMinus() { hold.Press(false); }

void Wraps::ClickPressedReleased() { hold.Release(); }

}  // namespace game
