/*
 * Registers the bottom-edge variant; the sliding itself is inherited from AnimateFromEdge.
 */
#include "game/ui/AnimateFromBottom.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(AnimateFromBottom, AnimateFromEdge)

}  // namespace game
