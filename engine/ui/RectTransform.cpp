/*
 * Computes where an element lies on the screen from its anchors, pivot, offsets and scale.
 * ComputeFrame recurses through the parent rectangles up to a root canvas or to an element without
 * a parent rectangle, and the public queries read their results from the frame it returns. Nothing
 * is cached, so a field change shows in the next query.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(RectTransform, Component)

void RectTransform::Describe(ClassBuilder<RectTransform>& c) {
  c.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

// With pivot 0.5, size delta 100 and position 0, the corners sit at -50 and 50. Setting the lower
// one to -30 gives offset 20, size delta 80 and position 10, so the upper one stays at 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
  const Vector2 offset = value - offsetMin();
  sizeDelta -= offset;
  anchoredPosition += Vector2{offset.x * (1.0f - pivot.x), offset.y * (1.0f - pivot.y)};
}

// The pivot weight is the mirror of the one in SetOffsetMin: here the pivot follows the moved
// corner by its own fraction.
void RectTransform::SetOffsetMax(const Vector2& value) {
  const Vector2 offset = value - offsetMax();
  sizeDelta += offset;
  anchoredPosition += Vector2{offset.x * pivot.x, offset.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent ? parent->rect().size()
                                    : Vector2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  // In a parent 400 wide, anchors 0.25 and 0.75 span 200, so a width of 300 needs a size delta of
  // 100.
  if (axis == Axis::Horizontal) sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

// Looks at the immediate parent alone; a parent object without a RectTransform makes the layout
// fall back to the screen.
const RectTransform* RectTransform::ParentRect() const {
  SceneObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsRootCanvas() const {
  if (!GetComponent<Canvas>()) return false;
  for (SceneObject* o = gameObject().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
  const float screenW = static_cast<float>(Screen::width);
  const float screenH = static_cast<float>(Screen::height);
  if (IsRootCanvas()) {
    // The origin is the pivot's screen point. On an 800 wide screen with pivot 0.5 it is 400 and
    // local x runs from -400 to 400, which maps back to 0..800.
    return {{screenW * pivot.x, screenH * pivot.y}, {1.0f, 1.0f}, {-screenW * pivot.x, -screenH * pivot.y, screenW, screenH}};
  }
  Frame parent{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f, screenW, screenH}};
  if (const RectTransform* p = ParentRect()) parent = p->ComputeFrame();

  const Vector2 span{parent.local.width * (anchorMax.x - anchorMin.x), parent.local.height * (anchorMax.y - anchorMin.y)};
  const Vector2 size = sizeDelta + span;
  // The reference point lies between the anchors at the pivot's fraction. For a parent running
  // from -200 to 200, anchors 0.25 and 0.75 and pivot 0.5 give -200 + 400 * 0.5 = 0.
  const Vector2 reference{parent.local.x + parent.local.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                          parent.local.y + parent.local.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
  const Vector2 pivotInParent = reference + anchoredPosition;
  const Vector3& s = transform().localScale();
  Frame f;
  // Uses the parent's scale without the element's own, so scaling an element leaves its pivot in
  // place.
  f.origin = parent.origin + Vector2{parent.scale.x * pivotInParent.x, parent.scale.y * pivotInParent.y};
  f.scale = Vector2{parent.scale.x * s.x, parent.scale.y * s.y};
  f.local = Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  return f;
}

Rect RectTransform::rect() const { return ComputeFrame().local; }

Rect RectTransform::worldRect() const {
  const Frame f = ComputeFrame();
  const float x0 = f.origin.x + f.scale.x * f.local.xMin();
  const float x1 = f.origin.x + f.scale.x * f.local.xMax();
  const float y0 = f.origin.y + f.scale.y * f.local.yMin();
  const float y1 = f.origin.y + f.scale.y * f.local.yMax();
  // A negative scale swaps the corners; taking the minimum and the absolute difference keeps width
  // and height from going negative.
  return Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Vector2 RectTransform::screenScale() const { return ComputeFrame().scale; }

}  // namespace engine
