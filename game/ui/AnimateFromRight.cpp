/*
 * Registers the right-edge variant; the sliding itself is inherited from AnimateFromEdge.
 */
#include "game/ui/AnimateFromRight.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(AnimateFromRight, AnimateFromEdge)

}  // namespace game
