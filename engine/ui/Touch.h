#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// One finger on the screen as the game reads it in a frame.
struct Touch {
  /// Where the finger is in its life, as of this frame.
  enum class Phase { Began, Moved, Stationary, Ended };

  int fingerId = 0;
  /// Screen position in pixels (origin bottom left).
  Vector2 position;
  /// Movement since the previous frame.
  Vector2 deltaPosition;
  Phase phase = Phase::Began;
};

}  // namespace engine
