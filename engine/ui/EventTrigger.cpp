/*
 * Registers EventTrigger and exposes its pointer and drag signals under their own names, so
 * content can bind to them; the pointer hooks in the class do the firing.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(EventTrigger, Component)

void EventTrigger::Describe(ClassBuilder<EventTrigger>& c) {
  c.Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onPointerUp", &EventTrigger::onPointerUp)
      .Field("onPointerClick", &EventTrigger::onPointerClick)
      .Field("onBeginDrag", &EventTrigger::onBeginDrag)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onEndDrag", &EventTrigger::onEndDrag);
}

}  // namespace engine
