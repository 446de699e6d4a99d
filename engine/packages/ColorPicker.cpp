/*
 * Stores a picked colour and notifies listeners, ignoring a pick equal to the current one.
 */
#include "engine/packages/ColorPicker.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(ColorPicker, Component)

void ColorPicker::Describe(ClassBuilder<ColorPicker>& c) {
  c.Field("color", &ColorPicker::color).Field("onValueChanged", &ColorPicker::onValueChanged);
}

void ColorPicker::Pick(const Color& picked) {
  if (picked == color) return;
  // Stored first, so listeners reading color already see the pick.
  color = picked;
  onValueChanged.Invoke(picked);
}

}  // namespace engine
