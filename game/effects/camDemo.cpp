/*
 * Builds the effect catalogue once, then each frame advances its delayed parts before a key press
 * may start another effect.
 */
#include "game/effects/camDemo.h"

#include "engine/core/ClassBuilder.h"
#include "engine/ui/Input.h"
#include "game/effects/visEffects.h"

namespace game {

TARMAC_REGISTER_COMPONENT(camDemo, engine::Component)

void camDemo::Describe(engine::ClassBuilder<camDemo>&) {}

void camDemo::OnStart() {
  eIndex = -1;
  visEffects::staticInit();
}

void camDemo::OnFrame() {
  visEffects::update();
  if (engine::Input::GetKeyDown("Space")) ++eIndex;
  if (!engine::Input::anyKeyDown()) return;
  // Both -1, before the first effect, and 114, after the last, become 0.
  if (eIndex < 0 || eIndex >= visEffects::effectsNumber) eIndex = 0;
  const engine::Vector3 position{0.0f, visEffects::effectIsGround(eIndex) ? 0.0f : 0.5f, 0.0f};
  eOffset = position;
  visEffects::createEffect(eIndex, position);
}

}  // namespace game
