/*
 * Answers polling queries about touches, keys and axes. Touches are read from the current UiInput,
 * while keys and axes live in static maps that SetKey and SetAxis fill. A key press is also
 * stamped with a frame number, which the key-down queries compare with Time::frameCount().
 */
#include "engine/ui/Input.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"

namespace engine {

int Input::touchCount() { return static_cast<int>(UiInput::Current().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = UiInput::Current().touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Warning("Input::GetTouch(" + std::to_string(index) + ") with " + std::to_string(touches.size()) +
                 " touches on the screen");
    return Touch{};
  }
  return touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(std::string_view key) {
  auto it = keys_.find(key);
  return it != keys_.end() && it->second;
}

float Input::GetAxis(std::string_view axis) {
  auto it = axes_.find(axis);
  return it == axes_.end() ? 0.0f : it->second;
}

bool Input::GetKeyDown(std::string_view key) {
  auto it = downFrames_.find(key);
  return it != downFrames_.end() && it->second == Time::frameCount();
}

bool Input::anyKeyDown() {
  for (const auto& [key, frame] : downFrames_)
    if (frame == Time::frameCount()) return true;
  return false;
}

// A press while frameCount() is 10 stores 11, so GetKeyDown holds while the count is 11. Releasing
// the key keeps that stamp, and setting an already held key again does not renew it.
void Input::SetKey(std::string key, bool held) {
  // Pressed between frames or inside one, a key is seen going down by the next frame.
  if (held && !GetKey(key)) downFrames_[key] = Time::frameCount() + 1;
  // The key is moved last, since the lines above still read it.
  keys_[std::move(key)] = held;
}

void Input::SetAxis(std::string axis, float value) {
  if (!std::isfinite(value)) {
    Log::Warning("Input axis '" + axis + "' refuses a value that is not a number");
    // The axis keeps its previous value; infinities are refused here as well, not clamped.
    return;
  }
  axes_[std::move(axis)] = Mathf::Clamp(value, -1.0f, 1.0f);
}

void Input::Reset() {
  keys_.clear();
  axes_.clear();
  downFrames_.clear();
}

}  // namespace engine
