/*
 * Maps a normalised position to the place of a content rectangle behind a viewport. Drags and the
 * per-axis setters go through SetNormalizedPosition, which validates, clamps and stores the
 * position, moves the content and then notifies. Sizes are compared in screen pixels, and
 * PlaceContent converts the resulting shift into the units of anchoredPosition.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(ScrollRect, Component)

void ScrollRect::Describe(ClassBuilder<ScrollRect>& c) {
  c.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("normalizedPosition", &ScrollRect::position_)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

Vector2 ScrollRect::normalizedPosition() const { return {Mathf::Clamp01(position_.x), Mathf::Clamp01(position_.y)}; }

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
    Log::Warning("Scroll view '" + name() + "' refuses a position that is not a number; it stays where it is");
    return;
  }
  const Vector2 next{Mathf::Clamp01(position.x), Mathf::Clamp01(position.y)};
  const bool changed = next != position_;
  // Stored before PlaceContent, which reads position_, and the content is moved before listeners
  // hear of the change.
  position_ = next;
  PlaceContent();  // also unchanged: the content may have been resized or moved meanwhile
  if (changed) onValueChanged.Invoke(next);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnCreate() {
  // The field binding can load a position outside 0..1; it is clamped here and applied without
  // firing onValueChanged.
  position_ = normalizedPosition();
  PlaceContent();
}

const RectTransform* ScrollRect::ViewRect() const {
  if (const RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

Vector2 ScrollRect::HiddenLength() const {
  const RectTransform* c = content.get();
  const RectTransform* v = ViewRect();
  if (!c || !v) return {0.0f, 0.0f};
  // Zero or negative on an axis where the content fits in the viewport; callers skip scrolling
  // there, which also avoids dividing by zero.
  return c->worldRect().size() - v->worldRect().size();
}

void ScrollRect::PlaceContent() {
  RectTransform* c = content.get();
  const RectTransform* v = ViewRect();
  if (!c || !v) return;
  const Rect view = v->worldRect();
  const Rect now = c->worldRect();
  const Vector2 hidden = now.size() - view.size();
  // The screen shift that puts the content's lower-left corner where the position asks, turned
  // into the units of the content's parent (screen scale over the content's own scale).
  const Vector2 own = c->screenScale();
  const Vector3& s = c->transform().localScale();
  // Dividing out the content's own scale leaves the parent's, the one anchoredPosition is measured
  // in. A content scale of 0 cannot be divided out, so 1 stands in for it.
  const float px = s.x != 0.0f ? own.x / s.x : 1.0f;
  const float py = s.y != 0.0f ? own.y / s.y : 1.0f;
  // With the viewport starting at 0, 200 pixels hidden and position 0.25, the content's left edge
  // belongs at -50. If it is now at 0 and px is 2, anchoredPosition.x changes by -25. The shift is
  // relative to the current place, so repeating the call does not add up.
  if (hidden.x > 0.0f && px != 0.0f) c->anchoredPosition.x += (view.xMin() - position_.x * hidden.x - now.xMin()) / px;
  if (hidden.y > 0.0f && py != 0.0f) c->anchoredPosition.y += (view.yMin() - position_.y * hidden.y - now.yMin()) / py;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!isActiveAndEnabled()) return;
  // The hidden length turns pixels into a fraction: with 200 pixels hidden, dragging up by 20
  // lowers the vertical position by 0.1.
  const Vector2 hidden = HiddenLength();
  Vector2 next = normalizedPosition();
  // Dragging the content right brings its left part into view: the position goes down.
  if (horizontal && hidden.x > 0.0f) next.x -= event.delta.x / hidden.x;
  if (vertical && hidden.y > 0.0f) next.y -= event.delta.y / hidden.y;
  // Dragging past an end is clamped there, and a drag that leaves the position unchanged does not
  // notify.
  SetNormalizedPosition(next);
}

}  // namespace engine
