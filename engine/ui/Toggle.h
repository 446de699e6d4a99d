#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class ClassBuilder;

/// An on/off switch: a click flips it when it is usable. onValueChanged fires on every real
/// change, from code too; SetIsOnWithoutNotify changes it silently.
class Toggle : public Selectable {
  TARMAC_COMPONENT(Toggle)
 public:
  Signal<bool> onValueChanged;

  static void Describe(ClassBuilder<Toggle>& c);

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(PointerEventData& event) override;

 private:
  void Set(bool on, bool notify);

  bool isOn_ = true;
};

}  // namespace engine
