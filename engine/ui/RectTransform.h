#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

template <class T>
class ClassBuilder;

/// The layout rectangle of a user-interface element, placed in its parent's rectangle by
/// anchors (fractions of the parent), a pivot (fraction of its own size), an anchored position
/// (pivot offset from the anchors' reference point) and a size delta (size beyond the anchors'
/// span). A root canvas covers the whole screen (Screen::width x Screen::height) whatever its
/// fields say; an element without a parent rectangle is laid out in the screen. Layout reads the
/// Transform's scale but not its position or rotation: elements are moved through
/// anchoredPosition.
class RectTransform : public Component {
  TARMAC_COMPONENT(RectTransform)
 public:
  /// Where the rectangle's corners sit in the parent, as fractions of its size.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  /// The point of the rectangle that anchoredPosition places, as fractions of its size.
  Vector2 pivot{0.5f, 0.5f};
  /// The pivot's offset from the anchors' reference point, in the parent's units.
  Vector2 anchoredPosition{0.0f, 0.0f};
  /// Size minus the anchors' span (for unstretched anchors: the size itself).
  Vector2 sizeDelta{100.0f, 100.0f};

  static void Describe(ClassBuilder<RectTransform>& c);

  /// The lower-left corner relative to the lower-left anchor.
  Vector2 offsetMin() const { return anchoredPosition - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y}; }
  /// The upper-right corner relative to the upper-right anchor.
  Vector2 offsetMax() const {
    return anchoredPosition + Vector2{sizeDelta.x * (1.0f - pivot.x), sizeDelta.y * (1.0f - pivot.y)};
  }
  /// Moves the lower-left corner, keeping the upper-right one.
  void SetOffsetMin(const Vector2& value);
  /// Moves the upper-right corner, keeping the lower-left one.
  void SetOffsetMax(const Vector2& value);

  enum class Axis { Horizontal = 0, Vertical = 1 };
  /// Sets the width or height, keeping the anchors (the size delta takes up the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  /// The rectangle in its own units, relative to its pivot.
  Rect rect() const;
  /// The rectangle on the screen in pixels, computed through the parent rectangles.
  Rect worldRect() const;
  /// Screen pixels per unit of its own space (the product of the scales down to it).
  Vector2 screenScale() const;

 private:
  /// How its own space maps to the screen: screen = origin + scale * local.
  struct Frame {
    Vector2 origin;
    Vector2 scale;
    Rect local;
  };
  Frame ComputeFrame() const;
  const RectTransform* ParentRect() const;
  bool IsRootCanvas() const;
};

}  // namespace engine
