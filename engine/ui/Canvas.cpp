/*
 * Registers Canvas with its sorting fields and tells a nested canvas from a root one.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Canvas, Component)

void Canvas::Describe(ClassBuilder<Canvas>& c) {
  c.Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
}

// The walk starts at the parent, because starting at the object itself would find this very
// canvas.
bool Canvas::isRootCanvas() const {
  for (SceneObject* o = gameObject().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

}  // namespace engine
