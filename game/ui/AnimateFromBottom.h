#pragma once
#include "game/ui/AnimateFromEdge.h"

namespace game {

/// Slides its element in from the bottom edge and out again: hidden at y = -150, x kept.
class AnimateFromBottom : public AnimateFromEdge {
  TARMAC_COMPONENT(AnimateFromBottom)
 public:
  AnimateFromBottom() : AnimateFromEdge(true, -150.0f) {}
};

}  // namespace game
