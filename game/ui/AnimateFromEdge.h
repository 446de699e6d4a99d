#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// A user-interface element that slides along one axis between a hidden offset beyond a screen
/// edge and its shown position: it starts hidden whenever it is enabled, slides in from the next
/// frame on and slides out on "SlideOut". The slide is stepped with the physics clock and sets the
/// position before the progress grows, so at 1.5 progress a second and 0.02 s steps a slide takes
/// 34 steps and its last position is 99 % of the way. The four edges are the subclasses.
class AnimateFromEdge : public engine::Component {
  TARMAC_COMPONENT(AnimateFromEdge)
 public:
  /// The shown coordinate on the moving axis.
  float originalPosition = 0.0f;
  /// The hidden coordinate on the moving axis; fixed by the subclass.
  float hidePosition = 0.0f;
  /// The element moved: its own layout rectangle, taken when enabled.
  engine::Ref<engine::RectTransform> rectTransform;
  /// A slide-in is due at the next frame.
  bool canSlideIn = false;
  bool finishedSlideIn = true;
  bool finishedSlideOut = true;
  /// Progress of the running slide, 0 to 1; reset only when a slide ends.
  float t = 0.0f;
  /// Progress per second of physics time.
  float lerpSpeed = 1.5f;

  static void Describe(engine::ClassBuilder<AnimateFromEdge>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  /// Starts a slide-in from the current progress.
  void SlideIn();
  /// Starts a slide-out from the current progress; the handler of "SlideOut".
  void SlideOut();

 protected:
  /// `vertical` moves y (x kept), else x (y kept).
  AnimateFromEdge(bool vertical, float hide) : hidePosition(hide), vertical_(vertical) {}

 private:
  /// Puts the moving coordinate at `value`, keeping the other one.
  void Place(float value);
  /// One step of a running slide from `from` to `to`; true when it has just ended.
  bool Step(float from, float to);

  bool vertical_;
};

}  // namespace game
