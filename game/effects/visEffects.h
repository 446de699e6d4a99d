#pragma once
#include <array>

#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/particleEmitterNames.h"
#include "game/effects/particleEmitters.h"
#include "game/effects/timersStruct.h"
#include "game/effects/visEffect.h"
#include "game/effects/visualEffectNames.h"

namespace game {

/// The particle effect catalogue: 114 named effects made of parts of 409 shared emitters, with
/// a pool of 1000 timers for the delayed parts. Everything is made in `staticInit()`; creating
/// effects and ticking the pool afterwards allocate nothing and make no objects. The owner
/// calls `update()` once per frame.
class visEffects {
 public:
  /// Parts per effect.
  static constexpr int maxComponentsNumber = visEffect::slots;
  static constexpr int emittersNumber = static_cast<int>(particleEmitterNames::size);
  static constexpr int effectsNumber = static_cast<int>(visualEffectNames::size);

  /// Size factor of the whole catalogue; scales nothing unless outside 0.99 to 1.01.
  static inline float scaleFactor = 1.0f;
  static inline std::array<particleEmitters, emittersNumber> emitters;
  /// Marks used while scaling one effect.
  static inline std::array<bool, emittersNumber> emittersToAffect{};
  static inline std::array<visEffect, effectsNumber> vEffects;
  /// The pool of delayed parts.
  static inline timersStruct evTimers;

  /// Builds the whole catalogue in the active scene: the emitter objects anew, the effect
  /// table, the scaling, an empty timer pool. Runs before any other operation.
  static void staticInit();
  /// Starts effect `eN` at world position `pos`; an effect number outside 0 to 113 is logged
  /// and nothing is emitted.
  static void createEffect(int eN, engine::Vector3 pos);
  /// Advances the delayed parts by this frame's game time.
  static void update();
  /// The effect's ground flag (false, logged, outside 0 to 113).
  static bool effectIsGround(int eNumber);
  /// Emits part `c` of effect `e` at `p`, as the part reads now.
  static void emitFromTimer(int e, int c, engine::Vector3 p);

  /// Makes every emitter from its template "Emitters/<category>/<name>".
  static void initEmitters();
  /// Fills the effect table.
  static void initVisEffects();

  /// Scales every emitter and every part's offset by the catalogue's factor.
  static void scaleAllEmitters();
  /// Scales the emitters of every effect whose own factor is outside 0.99 to 1.01.
  static void scaleAllEffects();
  /// Scales the emitters `effectToScale` uses, each once, by its factor; offsets stay. The
  /// emitters are shared, so other effects using them grow too.
  static void scaleEffect(int effectToScale);
  static void cleanEmittersToAffect();
  static void paintEmittersToAffect(int effectUnderScale);
  static void scalePaintedEmitters(int effectToScale);
  /// Multiplies the size, speed, gravity and shape of `ps` by `scale`, its set sub-emitters
  /// first when the sub-emitter module is on.
  static void scaleEmitter(engine::ParticleSystem& ps, float scale);
};

static_assert(visEffects::maxComponentsNumber == 128);
static_assert(visEffects::emittersNumber == 409 && visEffects::effectsNumber == 114);

}  // namespace game
