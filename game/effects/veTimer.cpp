/*
 * Counts one delay down and, on crossing below zero, has the catalogue emit the stored part once.
 */
#include "game/effects/veTimer.h"

#include "game/effects/visEffects.h"

namespace game {

void veTimer::init() { t = -1.0f; }

void veTimer::turnOn(float dt, int n, int cn, engine::Vector3 pos) {
  t = dt;
  veN = n;
  vecN = cn;
  p = pos;
}

void veTimer::tick(float dt) {
  if (t < 0.0f) return;
  t -= dt;
  if (t < 0.0f) visEffects::emitFromTimer(veN, vecN, p);
}

}  // namespace game
