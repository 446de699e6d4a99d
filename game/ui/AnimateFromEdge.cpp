/*
 * Runs the slide as a small state machine: OnEnable puts the element at its hidden place and arms
 * canSlideIn, the next OnFrame calls SlideIn, and OnPhysicsStep then moves the element until Step
 * reports the end. SlideIn and SlideOut move nothing themselves; they only set the two finished
 * flags. Both directions share the one progress t.
 */
#include "game/ui/AnimateFromEdge.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(AnimateFromEdge, engine::Component)

void AnimateFromEdge::Describe(engine::ClassBuilder<AnimateFromEdge>& c) {
  c.Field("originalPosition", &AnimateFromEdge::originalPosition)
      .Method("SlideIn", &AnimateFromEdge::SlideIn)
      .Method("SlideOut", &AnimateFromEdge::SlideOut);
}

void AnimateFromEdge::OnEnable() {
  EventManager::StartListening("SlideOut", {this, &AnimateFromEdge::SlideOut});
  // Looked up at every enabling: a copy made by Instantiate must move its own element.
  rectTransform = GetComponent<engine::RectTransform>();
  if (!rectTransform) engine::Log::Error(classInfo().name + " on '" + name() + "' has no RectTransform to move");
  Place(hidePosition);
  canSlideIn = true;
}

void AnimateFromEdge::OnDisable() { EventManager::StopListening("SlideOut", {this, &AnimateFromEdge::SlideOut}); }

void AnimateFromEdge::OnFrame() {
  if (!canSlideIn) return;
  canSlideIn = false;
  SlideIn();
}

void AnimateFromEdge::OnPhysicsStep() {
  // At most one flag is false, as SlideIn and SlideOut set them in pairs; two running slides would
  // both advance t.
  if (!finishedSlideIn && Step(hidePosition, originalPosition)) finishedSlideIn = true;
  if (!finishedSlideOut && Step(originalPosition, hidePosition)) finishedSlideOut = true;
}

void AnimateFromEdge::SlideIn() {
  finishedSlideIn = false;
  finishedSlideOut = true;
}

void AnimateFromEdge::SlideOut() {
  finishedSlideIn = true;
  finishedSlideOut = false;
}

bool AnimateFromEdge::Step(float from, float to) {
  // For the bottom edge, hidden at -150 and shown at 0, t = 0.5 places y at -75.
  Place(engine::Mathf::Lerp(from, to, t));
  t += lerpSpeed * engine::Time::deltaTime();
  if (t <= 1.0f) return false;
  // Without this reset the next slide would start past 1 and end after a single step.
  t = 0.0f;
  return true;
}

void AnimateFromEdge::Place(float value) {
  if (!rectTransform) return;
  (vertical_ ? rectTransform->anchoredPosition.y : rectTransform->anchoredPosition.x) = value;
}

}  // namespace game
