/*
 * Builds and runs a catalogue in which effects hold only emitter numbers, amounts, delays and
 * offsets, while the emitters are shared by all of them. A build loads the emitters, fills the
 * effect table, scales both and empties the timer pool, in that order, as scaling needs the
 * particle systems and the parts in place. Afterwards createEffect emits or queues parts, and
 * update ticks the queue, which calls back into emitFromTimer. All state is static, so there is
 * one catalogue per program.
 */
#include "game/effects/visEffects.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

namespace {

bool OutsideUnit(float factor) { return factor > 1.01f || factor < 0.99f; }

bool IsEffect(int e) { return e >= 0 && e < visEffects::effectsNumber; }

}  // namespace

void visEffects::staticInit() {
  emitters.fill(particleEmitters{});
  emittersToAffect.fill(false);
  initEmitters();
  initVisEffects();
  // The catalogue's factor comes first and the effects' own factors second, so an emitter gets
  // both: 2.0 and 1.5 make its size 3 times the template's.
  scaleAllEmitters();
  scaleAllEffects();
  // Drops timers left from an earlier build, as they name their parts by number.
  evTimers.init();
}

void visEffects::initEmitters() {
  for (int i = 0; i < emittersNumber; ++i) {
    std::string error;
    auto tpl = engine::Resources::Load<engine::Template>(particleEmitterPath(i), &error);
    if (!tpl) {
      // The entry stays empty: effects using it emit nothing from it.
      engine::Log::Error("visEffects: emitter " + std::to_string(i) + ": " + error);
      continue;
    }
    emitters[static_cast<std::size_t>(i)].initEmitter(tpl);
  }
}

void visEffects::createEffect(int eN, engine::Vector3 pos) {
  if (!IsEffect(eN)) {
    engine::Log::Warning("visEffects: there is no effect " + std::to_string(eN));
    return;
  }
  vEffects[static_cast<std::size_t>(eN)].createEffect(eN, pos);
}

void visEffects::update() { evTimers.tickAll(engine::Time::deltaTime()); }

bool visEffects::effectIsGround(int eNumber) {
  if (!IsEffect(eNumber)) {
    engine::Log::Warning("visEffects: there is no effect " + std::to_string(eNumber));
    return false;
  }
  return vEffects[static_cast<std::size_t>(eNumber)].ground;
}

void visEffects::emitFromTimer(int e, int c, engine::Vector3 p) {
  const visEffectComponent& part = vEffects[static_cast<std::size_t>(e)].veComponents[static_cast<std::size_t>(c)];
  if (part.emitterN < 0) return;  // the catalogue was built again meanwhile
  emitters[static_cast<std::size_t>(part.emitterN)].emitParticles(p, part.amount);
}

void visEffects::scaleAllEmitters() {
  const float s = scaleFactor;
  if (s > 0.99f && s < 1.01f) return;
  for (particleEmitters& emitter : emitters)
    if (engine::ParticleSystem* ps = emitter.ps.get()) scaleEmitter(*ps, s);
  for (visEffect& effect : vEffects)
    for (int c = 0; c < effect.nComponents; ++c) effect.veComponents[static_cast<std::size_t>(c)].offset *= s;
}

void visEffects::scaleAllEffects() {
  for (int e = 0; e < effectsNumber; ++e)
    if (OutsideUnit(vEffects[static_cast<std::size_t>(e)].scaleFactor)) scaleEffect(e);
}

void visEffects::scaleEffect(int effectToScale) {
  // Marking comes before scaling so that an emitter used by several parts, as in a run of 12, is
  // multiplied once and not 12 times.
  cleanEmittersToAffect();
  paintEmittersToAffect(effectToScale);
  scalePaintedEmitters(effectToScale);
}

void visEffects::cleanEmittersToAffect() { emittersToAffect.fill(false); }

void visEffects::paintEmittersToAffect(int effectUnderScale) {
  const visEffect& effect = vEffects[static_cast<std::size_t>(effectUnderScale)];
  // Needs an emitterN of 0 or more, which holds below nComponents, since addComponent rejects
  // other numbers.
  for (int c = 0; c < effect.nComponents; ++c)
    emittersToAffect[static_cast<std::size_t>(effect.veComponents[static_cast<std::size_t>(c)].emitterN)] = true;
}

void visEffects::scalePaintedEmitters(int effectToScale) {
  const float s = vEffects[static_cast<std::size_t>(effectToScale)].scaleFactor;
  for (int i = 0; i < emittersNumber; ++i)
    if (emittersToAffect[static_cast<std::size_t>(i)])
      if (engine::ParticleSystem* ps = emitters[static_cast<std::size_t>(i)].ps.get()) scaleEmitter(*ps, s);
}

void visEffects::scaleEmitter(engine::ParticleSystem& ps, float scale) {
  // The recursion ends only if the sub-emitters form no loop.
  if (ps.subEmittersEnabled)
    for (engine::ParticleSystem* sub : ps.subEmitters()) scaleEmitter(*sub, scale);
  ps.startSize *= scale;
  ps.startSpeed *= scale;
  ps.gravityModifier *= scale;
  ps.shapeRadius *= scale;
  ps.shapeLength *= scale;
}

}  // namespace game
