#pragma once
#include "engine/core/Vector3.h"

namespace game {

/// One part of a catalogue effect: an emitter asked for an amount of particles at the effect's
/// position plus an offset, at once or after a delay.
struct visEffectComponent {
  /// Emitter number, 0 to 408; -1 marks a free slot.
  int emitterN = -1;
  /// Particles to emit.
  int amount = 0;
  /// Added to the effect's position.
  engine::Vector3 offset;
  /// Seconds of game time before the part is emitted; below 0.01 the part is emitted at once.
  float delay = 0.0f;
};

}  // namespace game
