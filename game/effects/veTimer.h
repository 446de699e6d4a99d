#pragma once
#include "engine/core/Vector3.h"

namespace game {

/// One pending delayed part of an effect in the catalogue's timer pool.
class veTimer {
 public:
  /// Seconds left; negative: off.
  float t = -1.0f;
  /// Effect number.
  int veN = 0;
  /// Part number within the effect.
  int vecN = 0;
  /// Where the part is emitted: the effect's position plus the part's offset.
  engine::Vector3 p;

  /// Off.
  void init();
  void turnOn(float dt, int n, int cn, engine::Vector3 pos);
  bool isOn() const { return t >= 0.0f; }
  /// Counts down by `dt` when on; the tick that takes it below 0 emits the part.
  void tick(float dt);
};

}  // namespace game
