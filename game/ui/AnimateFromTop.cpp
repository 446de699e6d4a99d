/*
 * Registers the top-edge variant; the sliding itself is inherited from AnimateFromEdge.
 */
#include "game/ui/AnimateFromTop.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(AnimateFromTop, AnimateFromEdge)

}  // namespace game
