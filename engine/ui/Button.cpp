/*
 * Registers Button on top of Selectable and turns a pointer click into onClick, provided
 * IsUsable() holds at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Button, Selectable)

void Button::Describe(ClassBuilder<Button>& c) { c.Field("onClick", &Button::onClick); }

void Button::OnPointerClick(PointerEventData& /*event*/) {
  if (IsUsable()) onClick.Invoke();
}

}  // namespace engine
