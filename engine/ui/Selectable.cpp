/*
 * Combines the control's own flag with the canvas groups above its object, and publishes that flag
 * as a field.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/ClassBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Selectable, Component)

void Selectable::Describe(ClassBuilder<Selectable>& c) { c.Field("interactable", &Selectable::interactable); }

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

}  // namespace engine
