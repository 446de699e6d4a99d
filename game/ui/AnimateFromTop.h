#pragma once
#include "game/ui/AnimateFromEdge.h"

namespace game {

/// Slides its element in from the top edge and out again: hidden at y = 150, x kept.
class AnimateFromTop : public AnimateFromEdge {
  TARMAC_COMPONENT(AnimateFromTop)
 public:
  AnimateFromTop() : AnimateFromEdge(true, 150.0f) {}
};

}  // namespace game
