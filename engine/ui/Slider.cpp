/*
 * Keeps a number inside a range and reports its changes. Code and pointer input both end in Set,
 * which refuses non-finite input, clamps and rounds the rest, and notifies only when the stored
 * value changes. A new range or rounding mode sends the stored value through Set again, so
 * listeners hear when that moves it.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Slider, Selectable)

void Slider::Describe(ClassBuilder<Slider>& c) {
  c.Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

float Slider::Clamped(float v) const {
  v = Mathf::Clamp(v, minValue_, maxValue_);
  return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float input, bool notify) {
  if (!std::isfinite(input)) {
    Log::Warning("Slider '" + name() + "' refuses the value " + std::to_string(input) + "; it stays at " +
                 std::to_string(value()));
    return;
  }
  const float next = Clamped(input);
  // Compared after clamping, so pushing past an end stays silent: at 1 in a range of 0 to 1, an
  // input of 5 becomes 1 and stops here.
  if (next == value_) return;
  value_ = next;
  if (notify) onValueChanged.Invoke(next);
}

void Slider::SetMinValue(float value) {
  if (value == minValue_ || !std::isfinite(value)) return;
  minValue_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (value == maxValue_ || !std::isfinite(value)) return;
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  if (whole == wholeNumbers_) return;
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue_, maxValue_, value()); }

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

float Slider::ValueAtScreenX(float x) const {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return value();
  const Rect r = rt->worldRect();
  // A rectangle without width counts as the left end, which avoids dividing by zero. With xMin 100
  // and width 200, x = 150 gives 0.25.
  const float t = r.width > 0.0f ? Mathf::Clamp01((x - r.xMin()) / r.width) : 0.0f;
  return Mathf::Lerp(minValue_, maxValue_, t);
}

float Slider::ScreenXOf(float value) const {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return 0.0f;
  const Rect r = rt->worldRect();
  return r.xMin() + r.width * Mathf::InverseLerp(minValue_, maxValue_, value);
}

void Slider::OnCreate() { value_ = Clamped(value_); }

void Slider::FollowPointer(const PointerEventData& event) {
  if (!IsUsable()) return;
  // A value carried by the event wins over the position, so a press can set a number that falls
  // between pixels.
  SetValue(event.value ? *event.value : ValueAtScreenX(event.position.x));
}

void Slider::OnPointerDown(PointerEventData& event) { FollowPointer(event); }

void Slider::OnDrag(PointerEventData& event) { FollowPointer(event); }

}  // namespace engine
