/*
 * Raises and lowers sub-panels by playing animator states, and switches side panels by activating
 * their objects. OnEnable resets both records and the objects themselves; after that ShowSubPanel
 * records the raised panel and SwitchSubPanel reads the record to choose between raising and
 * lowering. SubPanelAnimator is the common gate of both sub-panel moves, so a bad number is logged
 * and changes nothing.
 */
#include "game/ui/SlideBox.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SlideBox, engine::Component)

void SlideBox::Describe(engine::ClassBuilder<SlideBox>& c) {
  c.Field("panels", &SlideBox::panels)
      .Field("slideInOnStart", &SlideBox::slideInOnStart)
      .Field("sidePanels", &SlideBox::sidePanels)
      .Method("SwitchSubPanel", &SlideBox::SwitchSubPanel)
      .Method("ShowSubPanel", &SlideBox::ShowSubPanel)
      .Method("HideSubPanel", &SlideBox::HideSubPanel)
      .Method("ShowSidePanel", &SlideBox::ShowSidePanel)
      .Method("SwitchSidePanel", &SlideBox::SwitchSidePanel)
      .Method("HideSidePanel", &SlideBox::HideSidePanel)
      .Method("HideAllSidePanels", &SlideBox::HideAllSidePanels);
}

void SlideBox::OnEnable() {
  activePanel = -1;
  activeSidePanel = -1;
  // With its animator off, a panel plays nothing until ShowSubPanel or HideSubPanel turns it on.
  for (const auto& panel : panels)
    if (panel)
      if (auto* animator = panel->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  for (const auto& side : sidePanels)
    if (side) side->SetActive(false);
  // Has to follow the animator loop above, which would otherwise switch off the animator this call
  // has just started.
  if (slideInOnStart && !panels.empty()) SwitchSubPanel(0);
}

void SlideBox::OnDisable() {
  if (!sidePanels.empty() && activeSidePanel >= 0) HideSidePanel(activeSidePanel);
}

void SlideBox::SwitchSubPanel(int i) {
  // `i` counts only while nothing is raised: after ShowSubPanel(0), a call with 2 lowers 0 and
  // does not raise 2.
  if (activePanel < 0) ShowSubPanel(i);
  else HideSubPanel(activePanel);
}

void SlideBox::ShowSubPanel(int i) {
  engine::Animator* animator = SubPanelAnimator(i);
  if (!animator) return;
  // Recorded only once the animator is found, so a failed call leaves activePanel at its old
  // value.
  activePanel = i;
  animator->SetEnabled(true);
  animator->Play(kSlideUpState);
}

void SlideBox::HideSubPanel(int i) {
  engine::Animator* animator = SubPanelAnimator(i);
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(kSlideDownState);
}

engine::Animator* SlideBox::SubPanelAnimator(int i) const {
  if (i < 0 || i >= static_cast<int>(panels.size())) {
    engine::Log::Error("SlideBox on '" + name() + "': there is no sub-panel " + std::to_string(i));
    return nullptr;
  }
  const auto& panel = panels[static_cast<std::size_t>(i)];
  engine::Animator* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr;
  if (!animator) engine::Log::Error("SlideBox on '" + name() + "': sub-panel " + std::to_string(i) + " has no Animator");
  return animator;
}

void SlideBox::ShowSidePanel(int i) {
  // All are hidden before `i` is checked, so a number past the list still leaves every side panel
  // hidden.
  for (const auto& side : sidePanels)
    if (side) side->SetActive(false);
  if (i < 0) return;
  if (i >= static_cast<int>(sidePanels.size())) {
    engine::Log::Error("SlideBox on '" + name() + "': there is no side panel " + std::to_string(i) + " to show");
    return;
  }
  if (sidePanels[static_cast<std::size_t>(i)]) sidePanels[static_cast<std::size_t>(i)]->SetActive(true);
  activeSidePanel = i;
}

void SlideBox::SwitchSidePanel(int i) { ShowSidePanel(i); }

void SlideBox::HideSidePanel(int i) {
  // Both bounds: a number past the list is refused, not read.
  if (i < 0) return;
  if (i >= static_cast<int>(sidePanels.size())) {
    engine::Log::Error("SlideBox on '" + name() + "': there is no side panel " + std::to_string(i) + " to hide");
    return;
  }
  if (sidePanels[static_cast<std::size_t>(i)]) sidePanels[static_cast<std::size_t>(i)]->SetActive(false);
}

void SlideBox::HideAllSidePanels() {
  for (int i = 0; i < static_cast<int>(sidePanels.size()); ++i) HideSidePanel(i);
}

}  // namespace game
