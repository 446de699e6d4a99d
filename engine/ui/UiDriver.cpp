/*
 * Plays the user's part by queueing pointer actions with UiInput and running the engine frames
 * that handle them. Down queues the aimed press, the public actions add moves, releases and
 * frames, and Landed reads what UiInput recorded about the press. That record exists only once a
 * frame has run, so Frame has to come before Landed.
 */
#include "engine/ui/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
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

bool UiDriver::Reaches(SceneObject& object) {
  Vector2 centre;
  if (!CentreOf(object, centre)) return false;
  SceneObject* hit = UiInput::Current().Raycast(centre);
  // The hit is often a graphic inside the object, such as a label, so the comparison uses the
  // object the press would be routed to.
  return hit && UiInput::PressTargetOf(hit) == &object;
}

void UiDriver::Frame() { Engine::Current().Frame(frameSeconds_); }

// The object may be gone once the frame ran (a button that closes its own panel), so only its
// name, taken before, is used here.
bool UiDriver::Landed(const std::string& name) const {
  const UiInput& input = UiInput::Current();
  if (input.lastPressLanded()) return true;
  if (input.lastPressHitName().empty()) Log::Info("The press meant for '" + name + "' hit nothing");
  else Log::Info("The press meant for '" + name + "' landed on '" + input.lastPressHitName() + "'");
  return false;
}

bool UiDriver::Down(SceneObject& object, const Vector2& offset, std::optional<float> value, std::string& name) {
  Vector2 at;
  if (!CentreOf(object, at)) return false;
  name = object.name();
  UiInput::Current().PointerDown(at + offset, value, &object);
  return true;
}

bool UiDriver::Click(SceneObject& object) {
  std::string name;
  if (!Down(object, Vector2::zero(), std::nullopt, name)) return false;
  UiInput::Current().PointerUp();
  Frame();
  return Landed(name);
}

bool UiDriver::Press(SceneObject& object) {
  std::string name;
  if (!Down(object, Vector2::zero(), std::nullopt, name)) return false;
  Frame();
  return Landed(name);
}

void UiDriver::Release() {
  UiInput::Current().PointerUp();
  Frame();
}

bool UiDriver::Hold(SceneObject& object, int frames) {
  const bool landed = Press(object);
  // Press already ran the first frame, hence the start at 1: frames = 3 runs two more here, 1 or
  // less runs none.
  for (int i = 1; i < frames; ++i) Frame();
  Release();
  return landed;
}

bool UiDriver::Drag(SceneObject& object, const Vector2& from, const Vector2& to, int frames) {
  Vector2 centre;
  std::string name;
  if (!CentreOf(object, centre) || !Down(object, from, std::nullopt, name)) return false;
  Frame();
  // Taken right after the press frame, before a later press queued by some handler could overwrite
  // the record.
  const bool landed = Landed(name);
  if (frames < 1) frames = 1;
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    // The centre was read before the press, so the path stays fixed on the screen even when the
    // object moves along with the drag. From x 0 to x 40 in 4 frames, the offsets are 10, 20, 30
    // and 40.
    UiInput::Current().PointerMove(centre + Vector2::LerpUnclamped(from, to, t));
    Frame();
  }
  Release();
  return landed;
}

bool UiDriver::Type(InputField& field, const std::string& text) {
  // The click runs a frame in which a handler may destroy the field, so the code below tests this
  // Ref rather than using the parameter.
  Ref<InputField> ref = &field;
  const std::string name = field.name();
  if (!Click(field.gameObject())) return false;
  if (!ref || !ref->isFocused()) {
    Log::Info("Input field '" + name + "' did not take the focus; nothing typed");
    return false;
  }
  UiInput::Current().EnterText(text);
  Frame();
  return true;
}

bool UiDriver::SetSlider(Slider& slider, float value) {
  Vector2 centre;
  std::string name;
  if (!CentreOf(slider.gameObject(), centre)) return false;
  // The offset is relative to the centre: with the centre at x 200 and the value's point at 150 it
  // is -50. The value travels with the press, and the slider uses it instead of the position.
  if (!Down(slider.gameObject(), {slider.ScreenXOf(value) - centre.x, 0.0f}, value, name)) return false;
  UiInput::Current().PointerUp();
  Frame();
  return Landed(name);
}

bool UiDriver::Choose(Dropdown& dropdown, int option) {
  Ref<Dropdown> ref = &dropdown;
  const std::string name = dropdown.name();
  if (!Click(dropdown.gameObject())) return false;
  if (!ref || !ref->expanded()) {
    Log::Info("Dropdown '" + name + "' did not open; nothing picked");
    return false;
  }
  UiInput::Current().PickOption(option);
  Frame();
  return true;
}

}  // namespace engine
