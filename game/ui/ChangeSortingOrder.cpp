/*
 * Copies sortingOrder to the object's renderer, through Apply, from both OnEnable and OnStart.
 */
#include "game/ui/ChangeSortingOrder.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ChangeSortingOrder, engine::Component)

void ChangeSortingOrder::Describe(engine::ClassBuilder<ChangeSortingOrder>& c) {
  c.Field("sortingOrder", &ChangeSortingOrder::sortingOrder);
}

void ChangeSortingOrder::OnEnable() { Apply(); }
void ChangeSortingOrder::OnStart() { Apply(); }

void ChangeSortingOrder::Apply() {
  // A later change of the field reaches the renderer at the next enabling; an object without a
  // renderer is left alone.
  if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->sortingOrder = sortingOrder;
}

}  // namespace game
