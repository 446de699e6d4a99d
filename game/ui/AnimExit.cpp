/*
 * Registers OnAnimEnd by name so that an animation event can reach it and deactivate the object.
 */
#include "game/ui/AnimExit.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(AnimExit, engine::Component)

void AnimExit::Describe(engine::ClassBuilder<AnimExit>& c) { c.Method("OnAnimEnd", &AnimExit::OnAnimEnd); }

void AnimExit::OnAnimEnd() { gameObject().SetActive(false); }

}  // namespace game
