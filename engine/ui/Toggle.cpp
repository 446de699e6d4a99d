/*
 * Flips a flag on a usable click and signals the change. Clicks and code share Set, so setting the
 * state it already has stays silent.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Toggle, Selectable)

void Toggle::Describe(ClassBuilder<Toggle>& c) {
  c.Field("isOn", &Toggle::isOn_).Field("onValueChanged", &Toggle::onValueChanged).Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
  if (IsUsable()) SetIsOn(!isOn_);
}

}  // namespace engine
