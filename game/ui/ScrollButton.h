#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace game {

/// Hold-to-scroll buttons of horizontal lists: while the left or right button is held, the
/// chosen scroll view moves by almost 0.015 of its range a frame (the scroll view keeps its
/// limits). A frame of 1 s or more, or of no time, moves nothing. A hold ends when its finger
/// lifts, when the list hides and when the component is disabled.
class ScrollButton : public engine::Component {
  TARMAC_COMPONENT(ScrollButton)
 public:
  /// Start every list at its left end.
  bool resetScrollToZeroOnStart = false;
  std::vector<engine::Ref<engine::ScrollRect>> scrollView;
  /// Share of the range moved per (nearly whole) second of frames.
  float scrollPomak = 0.015f;
  /// Index into scrollView of the list being scrolled.
  int activeScrollView = 0;
  bool pointerActive = false;
  /// false left, true right.
  bool direction = false;

  static void Describe(engine::ClassBuilder<ScrollButton>& c);
  void OnStart() override;
  void OnFrame() override;
  /// A hold ends with its screen.
  void OnDisable() override;

  void PointerDownLeft(int activeScrollView);
  void PointerDownRight(int activeScrollView);
  void PointerUpLeft();
  void PointerUpRight();
  void ResetScrollToZero();

  /// The largest whole multiple of `frameSeconds` below 1 (0 for a frame of 0 s or of 1 s and more).
  static float FrameFactor(float frameSeconds);
};

}  // namespace game
