#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A value between a minimum and a maximum, set by code or by the player pressing and dragging
/// along it (left = minimum, right = maximum). Every value it takes is clamped to the range and,
/// with wholeNumbers, rounded (halves to even). onValueChanged fires whenever the value really
/// changes, from code too (changing the range or wholeNumbers can change it);
/// SetValueWithoutNotify changes it silently.
class Slider : public Selectable {
  TARMAC_COMPONENT(Slider)
 public:
  Signal<float> onValueChanged;

  static void Describe(ClassBuilder<Slider>& c);

  float value() const { return Clamped(value_); }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  /// The value as 0..1 of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  /// The value at a screen x on the slider's rectangle.
  float ValueAtScreenX(float x) const;
  /// The screen x on the slider's rectangle that stands for a value.
  float ScreenXOf(float value) const;

  void OnCreate() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

 private:
  float Clamped(float v) const;
  void Set(float input, bool notify);
  void FollowPointer(const PointerEventData& event);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
