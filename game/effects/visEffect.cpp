/*
 * Stores the parts of one effect and, on creation, sends each either straight to its shared
 * emitter or to the timer pool.
 */
#include "game/effects/visEffect.h"

#include "game/effects/visEffects.h"

namespace game {

void visEffect::init() {
  veComponents.fill(visEffectComponent{});
  ground = false;
  scaleFactor = 1.0f;
  nComponents = 0;
}

void visEffect::addComponent(int n, int a, float d, engine::Vector3 v) {
  if (n < 0 || n >= visEffects::emittersNumber || nComponents >= slots) return;
  visEffectComponent& c = veComponents[static_cast<std::size_t>(nComponents++)];
  c.emitterN = n;
  c.amount = a;
  c.delay = d;
  c.offset = v;
}

void visEffect::createEffect(int veNumber, engine::Vector3 pos) const {
  for (int i = 0; i < nComponents; ++i) {
    const visEffectComponent& c = veComponents[static_cast<std::size_t>(i)];
    // A delay of 0.0 emits now, while 0.03 goes to a timer; i is handed on so the part can be
    // found again when it fires.
    if (c.delay < 0.01f)
      visEffects::emitters[static_cast<std::size_t>(c.emitterN)].emitParticles(pos + c.offset, c.amount);
    else
      visEffects::evTimers.startTimer(c.delay, veNumber, i, pos + c.offset);
  }
}

}  // namespace game
