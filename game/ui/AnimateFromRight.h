#pragma once
#include "game/ui/AnimateFromEdge.h"

namespace game {

/// Slides its element in from the right edge and out again: hidden at x = 250, y kept.
class AnimateFromRight : public AnimateFromEdge {
  TARMAC_COMPONENT(AnimateFromRight)
 public:
  AnimateFromRight() : AnimateFromEdge(false, 250.0f) {}
};

}  // namespace game
