#pragma once
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The garage's top bar: its own clips move it. Whenever it is enabled it stops its clip and
/// waits above the screen (y = 150, x kept); the next frame plays "SwitchSceneSlideIn", and
/// "SlideOut" plays "SwitchSceneSlideOut". The clip player is enabled before each play.
class TopBarAnimate : public engine::Component {
  TARMAC_COMPONENT(TopBarAnimate)
 public:
  static constexpr const char* kSlideInClip = "SwitchSceneSlideIn";
  static constexpr const char* kSlideOutClip = "SwitchSceneSlideOut";
  /// Where the bar waits before sliding in.
  static constexpr float kHiddenY = 150.0f;

  /// Its own layout rectangle and clip player, taken when enabled.
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Animation> anim;
  /// The slide-in clip is due at the next frame.
  bool canSlideIn = false;

  static void Describe(engine::ClassBuilder<TopBarAnimate>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void SlideIn();
  /// The handler of "SlideOut".
  void SlideOut();

 private:
  void PlayClip(const char* clip);
};

}  // namespace game
