/*
 * Registers Graphic and looks its canvas up anew on each call, so no cached pointer can outlive a
 * reparenting.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ClassBuilder.h"
#include "engine/ui/Canvas.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Graphic, Component)

void Graphic::Describe(ClassBuilder<Graphic>& c) {
  c.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace engine
