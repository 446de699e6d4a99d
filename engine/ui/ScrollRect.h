#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A scroll view: a content rectangle seen through a viewport (its own rectangle unless one is
/// set). The normalised position runs 0..1 per axis (0 = left / bottom end of the content in
/// view) and is clamped there; setting it moves the content when the content is larger than
/// the viewport on that axis. Dragging scrolls the axes that are enabled; code can set either
/// axis. onValueChanged fires on every real change.
class ScrollRect : public Component {
  TARMAC_COMPONENT(ScrollRect)
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Signal<Vector2> onValueChanged;

  static void Describe(ClassBuilder<ScrollRect>& c);

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(const Vector2& position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  void OnCreate() override;
  void OnDrag(PointerEventData& event) override;

 private:
  /// Puts the content where the normalised position says.
  void PlaceContent();
  /// Content size minus viewport size, in screen pixels, per axis.
  Vector2 HiddenLength() const;
  const RectTransform* ViewRect() const;

  Vector2 position_{0.0f, 0.0f};
};

}  // namespace engine
