/*
 * Turns the spinner by a fixed step on each OnFrame, using the rectangle found in OnStart; a full
 * turn takes 24 frames (360 / 15), so its speed follows the frame rate.
 */
#include "game/driving/LoadingWheel.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Vector3.h"

namespace game {

TARMAC_REGISTER_COMPONENT(LoadingWheel, engine::Component)

void LoadingWheel::Describe(engine::ClassBuilder<LoadingWheel>& /*c*/) {}

void LoadingWheel::OnStart() { rectTransform = GetComponent<engine::RectTransform>(); }

void LoadingWheel::OnFrame() {
  if (rectTransform) rectTransform->transform().Rotate(engine::Vector3{0.0f, 0.0f, angleSpeed});
}

}  // namespace game
