#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class ClassBuilder;
class Animator;
}  // namespace engine

namespace game {

/// A box of sub-panels that rise and sink through their animators' "SlideUp" and "SlideDown"
/// states, and of side panels of which at most one is shown. Each enabling starts afresh: no
/// sub-panel raised, every animator off, every side panel hidden, then sub-panel 0 rises when
/// `slideInOnStart`. Once a sub-panel is raised, SwitchSubPanel only lowers that one again until
/// the box is enabled anew.
class SlideBox : public engine::Component {
  TARMAC_COMPONENT(SlideBox)
 public:
  static constexpr const char* kSlideUpState = "SlideUp";
  static constexpr const char* kSlideDownState = "SlideDown";

  /// Sub-panels, each with an Animator that has the two states.
  std::vector<engine::Ref<engine::SceneObject>> panels;
  /// Raise sub-panel 0 whenever the box is enabled.
  bool slideInOnStart = true;
  std::vector<engine::Ref<engine::SceneObject>> sidePanels;
  /// The raised sub-panel and the shown side panel; -1 for none.
  int activePanel = -1;
  int activeSidePanel = -1;

  static void Describe(engine::ClassBuilder<SlideBox>& c);
  void OnEnable() override;
  void OnDisable() override;

  /// Raises `i` when none is raised, else lowers the raised one.
  void SwitchSubPanel(int i);
  void ShowSubPanel(int i);
  /// Plays "SlideDown" on `i`; the raised record stays.
  void HideSubPanel(int i);
  /// Hides every side panel, then shows `i` when it is one; -1 only hides.
  void ShowSidePanel(int i);
  void SwitchSidePanel(int i);
  /// Hides side panel `i` when it is one; the shown record stays.
  void HideSidePanel(int i);
  void HideAllSidePanels();

 private:
  /// Sub-panel `i`'s animator; null (and logged) when `i` is no sub-panel or it has none.
  engine::Animator* SubPanelAnimator(int i) const;
};

}  // namespace game
