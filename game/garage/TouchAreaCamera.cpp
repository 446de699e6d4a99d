/*
 * Raises the shared PivotViewRig::canDrag flag while a drag that began on this area goes on, and
 * lowers it when the drag ends.
 */
#include "game/garage/TouchAreaCamera.h"

#include "game/garage/PivotViewRig.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TouchAreaCamera, engine::Component)

void TouchAreaCamera::Describe(engine::ClassBuilder<TouchAreaCamera>&) {}

void TouchAreaCamera::OnBeginDrag(engine::PointerEventData&) { PivotViewRig::canDrag = true; }
void TouchAreaCamera::OnDrag(engine::PointerEventData&) { PivotViewRig::canDrag = true; }
void TouchAreaCamera::OnEndDrag(engine::PointerEventData&) { PivotViewRig::canDrag = false; }

}  // namespace game
