#include "engine/ui/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"

namespace engine {

bool UiDriver::CentreOf(const SceneObject& object, Vector2& out) {
  const RectTransform* rt = object.GetComponent<RectTransform>();
  if (!rt) {
    Log::Warning("'" + object.name() + "' has no rectangle on the screen to aim at");
    return false;
  }
  out = rt->worldRect().center();
  return true;
}

void UiDriver::Frame() { Engine::Current().Frame(frameSeconds_); }

bool UiDriver::Landed(const SceneObject& object) const {
  const PointerEventData& p = UiInput::Current().pointer();
  if (p.pointerPress.get() == &object) return true;
  SceneObject* hit = p.hitObject.get();
  if (hit && (hit == &object || hit->IsChildOf(object))) return true;
  if (hit) Log::Info("The press meant for '" + object.name() + "' landed on '" + hit->name() + "'");
  else Log::Info("The press meant for '" + object.name() + "' hit nothing");
  return false;
}

bool UiDriver::Click(SceneObject& object) {
  Vector2 at;
  if (!CentreOf(object, at)) return false;
  UiInput& input = UiInput::Current();
  input.PointerDown(at);
  input.PointerUp();
  Frame();
  return Landed(object);
}

bool UiDriver::Press(SceneObject& object) {
  Vector2 at;
  if (!CentreOf(object, at)) return false;
  UiInput::Current().PointerDown(at);
  Frame();
  return Landed(object);
}

void UiDriver::Release() {
  UiInput::Current().PointerUp();
  Frame();
}

bool UiDriver::Hold(SceneObject& object, int frames) {
  const bool landed = Press(object);
  for (int i = 1; i < frames; ++i) Frame();
  Release();
  return landed;
}

bool UiDriver::Drag(SceneObject& object, const Vector2& from, const Vector2& to, int frames) {
  Vector2 centre;
  if (!CentreOf(object, centre)) return false;
  UiInput& input = UiInput::Current();
  input.PointerDown(centre + from);
  Frame();
  const bool landed = Landed(object);
  if (frames < 1) frames = 1;
  for (int i = 1; i <= frames; ++i) {
    input.PointerMove(centre + Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Frame();
  }
  Release();
  return landed;
}

bool UiDriver::Type(InputField& field, const std::string& text) {
  if (!Click(field.gameObject())) return false;
  if (!field.isFocused()) {
    Log::Info("Input field '" + field.name() + "' did not take the focus; nothing typed");
    return false;
  }
  UiInput::Current().EnterText(text);
  Frame();
  return true;
}

bool UiDriver::SetSlider(Slider& slider, float value) {
  Vector2 at;
  if (!CentreOf(slider.gameObject(), at)) return false;
  at.x = slider.ScreenXOf(value);
  UiInput& input = UiInput::Current();
  input.PointerDown(at, value);
  input.PointerUp();
  Frame();
  return Landed(slider.gameObject());
}

bool UiDriver::Choose(Dropdown& dropdown, int option) {
  if (!Click(dropdown.gameObject())) return false;
  if (!dropdown.expanded()) {
    Log::Info("Dropdown '" + dropdown.name() + "' did not open; nothing picked");
    return false;
  }
  UiInput::Current().PickOption(option);
  Frame();
  return true;
}

}  // namespace engine
