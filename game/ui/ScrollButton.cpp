/*
 * Pointer handlers only record which list is held and which way; OnFrame does the moving while
 * pointerActive is set. FrameFactor turns the frame time into a share of a second, and scrollPomak
 * scales that into a step of normalized position. The hold is one shared record, so a second press
 * replaces the first and either release ends it.
 */
#include "game/ui/ScrollButton.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ScrollButton, engine::Component)

void ScrollButton::Describe(engine::ClassBuilder<ScrollButton>& c) {
  c.Field("resetScrollToZeroOnStart", &ScrollButton::resetScrollToZeroOnStart)
      .Field("scrollView", &ScrollButton::scrollView)
      .Method("PointerDownLeft", &ScrollButton::PointerDownLeft)
      .Method("PointerDownRight", &ScrollButton::PointerDownRight)
      .Method("PointerUpLeft", &ScrollButton::PointerUpLeft)
      .Method("PointerUpRight", &ScrollButton::PointerUpRight)
      .Method("ResetScrollToZero", &ScrollButton::ResetScrollToZero);
}

void ScrollButton::OnStart() {
  if (resetScrollToZeroOnStart) ResetScrollToZero();
}

void ScrollButton::OnDisable() { pointerActive = false; }

void ScrollButton::ResetScrollToZero() {
  for (const auto& view : scrollView)
    if (view) view->SetHorizontalNormalizedPosition(0.0f);
}

void ScrollButton::PointerDownLeft(int view) {
  activeScrollView = view;
  pointerActive = true;
  direction = false;
}

void ScrollButton::PointerDownRight(int view) {
  activeScrollView = view;
  pointerActive = true;
  direction = true;
}

void ScrollButton::PointerUpLeft() { pointerActive = false; }
void ScrollButton::PointerUpRight() { pointerActive = false; }

float ScrollButton::FrameFactor(float frameSeconds) {
  // Written as a negated comparison so that a NaN frame time also gives 0.
  if (!(frameSeconds > 0.0f) || frameSeconds >= 1.0f) return 0.0f;
  // Counted, not looped: a frame of almost no time must not hold the frame up.
  const double dt = frameSeconds;
  // The ceiling less one keeps the multiple below 1 even when the division is exact: 0.25 s gives
  // 4 - 1 = 3, so 0.75, and 0.3 s gives 4 - 1 = 3, so 0.9.
  double multiples = std::ceil(1.0 / dt) - 1.0;
  // Rounding in the division can leave the count one too high.
  if (multiples * dt >= 1.0) multiples -= 1.0;
  return static_cast<float>(multiples * dt);
}

void ScrollButton::OnFrame() {
  if (!pointerActive) return;
  if (activeScrollView < 0 || activeScrollView >= static_cast<int>(scrollView.size()) ||
      !scrollView[static_cast<std::size_t>(activeScrollView)]) {
    engine::Log::Warning("ScrollButton: no scroll view " + std::to_string(activeScrollView) + " to scroll");
    // Ending the hold makes this warn once per press, not once per frame.
    pointerActive = false;
    return;
  }
  engine::ScrollRect& view = *scrollView[static_cast<std::size_t>(activeScrollView)];
  // A hidden list's buttons never hear their finger lift: the hold is over.
  if (!view.gameObject().activeInHierarchy()) {
    pointerActive = false;
    return;
  }
  const float move = scrollPomak * FrameFactor(engine::Time::deltaTime());
  const float p = view.horizontalNormalizedPosition();
  view.SetHorizontalNormalizedPosition(direction ? p + move : p - move);
}

}  // namespace game
