#pragma once
#include "game/ui/AnimateFromEdge.h"

namespace game {

/// Slides its element in from the left edge and out again: hidden at x = -250, y kept.
class AnimateFromLeft : public AnimateFromEdge {
  TARMAC_COMPONENT(AnimateFromLeft)
 public:
  AnimateFromLeft() : AnimateFromEdge(false, -250.0f) {}
};

}  // namespace game
