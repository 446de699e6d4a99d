/*
 * Registers the left-edge variant; the sliding itself is inherited from AnimateFromEdge.
 */
#include "game/ui/AnimateFromLeft.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(AnimateFromLeft, AnimateFromEdge)

}  // namespace game
