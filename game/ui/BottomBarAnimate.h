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

/// The garage's bottom bar: its own clips move it. The frame after it is enabled it plays
/// "SwitchSceneBottomSlideIn"; "SlideOut" plays "SwitchSceneBottomSlideOut".
class BottomBarAnimate : public engine::Component {
  TARMAC_COMPONENT(BottomBarAnimate)
 public:
  static constexpr const char* kSlideInClip = "SwitchSceneBottomSlideIn";
  static constexpr const char* kSlideOutClip = "SwitchSceneBottomSlideOut";

  /// Its own layout rectangle and clip player, taken when enabled.
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Animation> anim;
  /// The slide-in clip is due at the next frame.
  bool canSlideIn = false;

  static void Describe(engine::ClassBuilder<BottomBarAnimate>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void SlideIn();
  /// The handler of "SlideOut".
  void SlideOut();
};

}  // namespace game
