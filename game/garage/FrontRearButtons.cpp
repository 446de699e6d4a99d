/*
 * Tints two buttons so that the chosen axle stands out, finding their images through LookUp at
 * start or at the first switch.
 */
#include "game/garage/FrontRearButtons.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneObject.h"

namespace game {

TARMAC_REGISTER_COMPONENT(FrontRearButtons, engine::Component)

void FrontRearButtons::Describe(engine::ClassBuilder<FrontRearButtons>& c) {
  using F = FrontRearButtons;
  // The images and texts are not described as fields because LookUp fills them from the buttons.
  c.Field("front", &F::front)
      .Field("rear", &F::rear)
      .Field("activeBgColor", &F::activeBgColor)
      .Field("inactiveBgColor", &F::inactiveBgColor)
      .Field("activeBg", &F::activeBg)
      .Field("inactiveBg", &F::inactiveBg)
      .Field("activeTextColor", &F::activeTextColor)
      .Field("inactiveTextColor", &F::inactiveTextColor)
      .Method("ClickFront", &F::ClickFront)
      .Method("ClickRear", &F::ClickRear);
}

void FrontRearButtons::OnStart() { LookUp(); }

void FrontRearButtons::LookUp() {
  if (front) {
    frontImage = front->gameObject().GetComponent<engine::Image>();
    frontText = front->gameObject().GetComponentInChildren<engine::Text>(true);
  }
  if (rear) {
    rearImage = rear->gameObject().GetComponent<engine::Image>();
    rearText = rear->gameObject().GetComponentInChildren<engine::Text>(true);
  }
}

void FrontRearButtons::Show(bool frontChosen) {
  // A screen may switch before the widget's first frame: look the images up then.
  if (!frontImage || !rearImage) LookUp();
  // The two tints are always opposite, so one call settles both buttons. A button without an image
  // is skipped, and LookUp then runs again at the next Show.
  if (frontImage) frontImage->color = frontChosen ? activeBgColor : inactiveBgColor;
  if (rearImage) rearImage->color = frontChosen ? inactiveBgColor : activeBgColor;
}

void FrontRearButtons::ClickFront() { Show(true); }
void FrontRearButtons::ClickRear() { Show(false); }

}  // namespace game
