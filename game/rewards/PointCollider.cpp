/*
 * Reports the start and end of a pin's contact to `SpinScroller` and passes along the renderer
 * whose sprite stands for the pin. Without a scroller or a renderer the contact is ignored.
 */
#include "game/rewards/PointCollider.h"

#include "game/rewards/SpinScroller.h"

namespace game::Whirlo {

TARMAC_REGISTER_COMPONENT_AS(PointCollider, engine::Component, "Whirlo.PointCollider")

void PointCollider::Describe(engine::ClassBuilder<PointCollider>& c) { c.Field("pointSprite", &PointCollider::pointSprite); }

void PointCollider::OnStart() {
  // A renderer set by the designers wins; the one on the pin's own object is just the fallback.
  if (!pointSprite) pointSprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

void PointCollider::OnCollisionEnter2D(engine::Collision2D& /*collision*/) {
  SpinScroller* scroller = SpinScroller::Instance();
  if (scroller && pointSprite) scroller->HitStart(*pointSprite);
}

void PointCollider::OnCollisionExit2D(engine::Collision2D& /*collision*/) {
  SpinScroller* scroller = SpinScroller::Instance();
  if (scroller && pointSprite) scroller->HitEnd(*pointSprite);
}

}  // namespace game::Whirlo
