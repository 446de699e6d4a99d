// Written by tools/make_effects.py from its tables; change the tables there and run it again.
#include "engine/core/Random.h"
#include "game/effects/particleEmitterNames.h"
#include "game/effects/visEffects.h"
#include "game/effects/visualEffectNames.h"

namespace game {

namespace {

using E = particleEmitterNames;

// The enumerator's value is used as the array index with no range check, so it has to be below
// effectsNumber. The reference stays usable for the whole program because vEffects is a static
// array of fixed size; no element ever moves.
visEffect& Effect(visualEffectNames e) { return visEffects::vEffects[static_cast<std::size_t>(e)]; }

/// One part on the vertical axis: every offset of the table is (0, y, 0).
void Part(visEffect& v, E emitter, int amount, float delay, float y) {
  // The part lands in the next free slot, and that slot number is what a delayed part's timer
  // carries back to emitFromTimer. Past 128 parts, addComponent drops the call without a message,
  // so a longer table entry would lose its last parts, not its first.
  v.addComponent(static_cast<int>(emitter), amount, delay, engine::Vector3{0.0f, y, 0.0f});
}

/// `count` parts alike but for their delays, start + i * step in single precision.
void Run(visEffect& v, E emitter, int count, int amount, float start, float step, float y) {
  // Computing each delay from i, not by adding the step again and again, keeps rounding errors
  // from piling up. Twelve parts from 0.4 by 0.15 come at 0.4, 0.55, 0.7 and so on up to 0.4 + 11
  // * 0.15 = 2.05. Each part takes a slot of its own. With a start of 0.0 the first part lies
  // under the 0.01 limit of visEffect::createEffect and is emitted at once, while the others wait
  // in timers.
  for (int i = 0; i < count; ++i) Part(v, emitter, amount, start + static_cast<float>(i) * step, y);
}

}  // namespace

void visEffects::initVisEffects() {
  // Has to run before the table: addComponent appends, so in a second build the parts would
  // otherwise follow the old ones until the slots ran out. It also puts ground back to false and
  // scaleFactor to 1.0, which is why an entry below sets only what differs and must do so after
  // this loop.
  for (visEffect& v : vEffects) v.init();
  {
    visEffect& v = Effect(visualEffectNames::electricSplashSparklesSmoke);
    Part(v, E::splashBlue, 1, 0.0f, 0.0f);
    Part(v, E::smokeGray, 5, 0.0f, 0.0f);
    Part(v, E::sparklesFleeing, 18, 0.0f, 0.0f);
    Part(v, E::sparklesFleeingFast, 30, 0.0f, 0.0f);
    // One emitter gives five shrinking bursts here, 14 + 12 + 10 + 9 + 5 = 50 particles. The first
    // is emitted with the effect and the other four take timers, the last of them at 0.4 s.
    Part(v, E::sparklesBlinking, 14, 0.0f, 0.0f);
    Part(v, E::sparklesBlinking, 12, 0.11f, 0.0f);
    Part(v, E::sparklesBlinking, 10, 0.22f, 0.0f);
    Part(v, E::sparklesBlinking, 9, 0.33f, 0.0f);
    Part(v, E::sparklesBlinking, 5, 0.4f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricZapsToGround);
    // Only callers read this flag; visEffect::createEffect ignores it. Placed at height 0, the
    // -0.1 parts start slightly below the ground and the 0.05 parts slightly above, whereas at 0.5
    // the former would start at 0.4.
    v.ground = true;
    Part(v, E::zapsToGround, 8, 0.0f, -0.1f);
    Part(v, E::zapToGround, 2, 0.0f, -0.1f);
    Part(v, E::splashBlueCircle, 20, 0.0f, 0.05f);
    Part(v, E::electroMist, 4, 0.0f, 0.05f);
    Part(v, E::zapToGround, 5, 0.88f, -0.1f);
    Part(v, E::splashBlueCircle, 33, 0.95f, 0.05f);
    // Delays need not rise from line to line: this 0.75 part fires before the 0.88 and 0.95 ones
    // above, since each timer counts on its own.
    Part(v, E::electroMist, 6, 0.75f, 0.05f);
    Part(v, E::sparklesFleeingCircle, 11, 0.09f, 0.05f);
    Part(v, E::smokeGray, 10, 0.87f, 0.05f);
    // This run lasts from 0.4 to 2.05 s and the next from 0.15 to 1.8 s, so they overlap, and 2.05
    // s is when the effect is complete.
    Run(v, E::zapsToGround, 12, 3, 0.4f, 0.15f, -0.1f);
    Run(v, E::zapToGround, 12, 3, 0.15f, 0.15f, -0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricExplosion);
    Part(v, E::electroSplashBlue, 34, 0.0f, 0.0f);
    Part(v, E::electroSplashBlueBigger, 22, 0.0f, 0.0f);
    Part(v, E::sparklesFleeing2, 17, 0.0f, 0.0f);
    Part(v, E::electroMist2, 5, 0.0f, 0.0f);
    Part(v, E::electroSplashBlueBigger, 16, 0.77f, 0.0f);
    Part(v, E::sparklesFleeing2, 13, 0.86f, 0.0f);
    Part(v, E::electroMist2, 9, 0.64f, 0.0f);
    Part(v, E::smokeGraySmallToBig, 6, 0.31f, 0.0f);
    Part(v, E::splashBlueGlow, 1, 0.53f, 0.0f);
    // Adds 12 * 8 = 96 particles to the 34 of the opening burst, 130 in all, the last at 1.95 s.
    Run(v, E::electroSplashBlue, 12, 8, 0.3f, 0.15f, 0.0f);
    // The later start moves this run's end to 0.5 + 11 * 0.15 = 2.15 s, the last emission of the
    // effect.
    Run(v, E::electroSplashBlueBigger, 12, 9, 0.5f, 0.15f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricLightningsExplosion);
    Part(v, E::lightnings, 2, 0.0f, 0.0f);
    Part(v, E::lightnings2, 3, 0.0f, 0.0f);
    Part(v, E::lightningsFromCenter, 2, 0.0f, 0.0f);
    Part(v, E::electroSplashBlueBeamy, 1, 0.0f, 0.0f);
    Part(v, E::lightnings2, 2, 0.67f, 0.0f);
    // 0.08 is above the 0.01 limit, so this part goes through a timer and can be lost when the
    // pool is full, unlike the 0.0 parts.
    Part(v, E::lightningsFromCenter, 2, 0.08f, 0.0f);
    Part(v, E::electroSplashBlueBeamy, 2, 0.13f, 0.0f);
    Part(v, E::splashBlueGlow2, 3, 0.57f, 0.0f);
    Part(v, E::sparklesFleeing3, 13, 1.08f, 0.0f);
    Run(v, E::lightnings, 12, 1, 0.5f, 0.1f, 0.0f);
    // Same count as the run above but twice the step: it ends at 0.3 + 11 * 0.2 = 2.5 s, the other
    // at 1.6 s.
    Run(v, E::lightnings2, 12, 1, 0.3f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricExplosiveNova);
    Part(v, E::nova, 2, 0.0f, 0.0f);
    Part(v, E::electricEnergyWaves, 1, 0.0f, 0.0f);
    Part(v, E::electricEnergyWaves2, 3, 0.0f, 0.0f);
    Part(v, E::splashBlueGlow3, 3, 0.0f, 0.0f);
    Part(v, E::electricEnergyWaves, 3, 0.27f, 0.0f);
    Part(v, E::electricEnergyWaves2, 1, 0.44f, 0.0f);
    Part(v, E::splashBlueGlow3, 1, 0.86f, 0.0f);
    Part(v, E::beamsCircle, 7, 1.03f, 0.0f);
    Part(v, E::electroSparklesFleeing, 17, 1.02f, 0.0f);
    Run(v, E::nova, 12, 1, 0.2f, 0.05f, 0.0f);
    Run(v, E::electricEnergyWaves, 12, 1, 0.15f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricBurningSharp);
    Part(v, E::beamsBlue, 5, 0.0f, 0.0f);
    Part(v, E::beamsBlue2, 8, 0.0f, 0.0f);
    Part(v, E::splashBlueHorizontal, 33, 0.0f, 0.0f);
    Part(v, E::splashBlueHorizontal2, 34, 0.0f, 0.0f);
    Part(v, E::beamsBlue2, 6, 0.81f, 0.0f);
    Part(v, E::splashBlueHorizontal, 39, 0.19f, 0.0f);
    Part(v, E::splashBlueHorizontal2, 28, 0.47f, 0.0f);
    Part(v, E::splashBlueMist, 21, 0.98f, 0.0f);
    Part(v, E::electroMist3, 12, 0.96f, 0.0f);
    Run(v, E::beamsBlue, 12, 2, 0.2f, 0.05f, 0.0f);
    Run(v, E::beamsBlue2, 12, 2, 0.25f, 0.05f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricChargeExplosion);
    Part(v, E::zapsFromCenter, 4, 0.0f, 0.0f);
    Part(v, E::lightningsFromCenterSmall, 1, 0.0f, 0.0f);
    Part(v, E::electricEnergyWavesH, 1, 0.0f, 0.0f);
    Part(v, E::splashBlueGlow4, 2, 0.0f, 0.0f);
    Part(v, E::lightningsFromCenterSmall, 3, 0.42f, 0.0f);
    Part(v, E::electricEnergyWavesH, 1, 0.93f, 0.0f);
    Part(v, E::splashBlueGlow4, 3, 1.08f, 0.0f);
    Part(v, E::electroSplashBlueMedium, 27, 0.78f, 0.0f);
    Part(v, E::sparklesFleeingCircle, 12, 0.52f, 0.0f);
    Run(v, E::zapsFromCenter, 12, 1, 0.1f, 0.1f, 0.0f);
    Run(v, E::lightningsFromCenterSmall, 12, 1, 0.2f, 0.05f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricWelding);
    Part(v, E::splashBlueGlow5, 1, 0.0f, 0.0f);
    Part(v, E::sparklesFleeingFast, 19, 0.0f, 0.0f);
    Part(v, E::electroSparklesFleeing, 27, 0.0f, 0.0f);
    Part(v, E::splashBlue, 19, 0.0f, 0.0f);
    Part(v, E::sparklesFleeingFast, 11, 0.78f, 0.0f);
    Part(v, E::electroSparklesFleeing, 11, 0.56f, 0.0f);
    Part(v, E::splashBlue, 26, 0.89f, 0.0f);
    Part(v, E::smokeGray, 12, 0.09f, 0.0f);
    Run(v, E::splashBlueGlow5, 12, 1, 0.25f, 0.08f, 0.0f);
    // Brings sparklesFleeingFast to 19 + 11 + 12 * 7 = 114 particles, shared out over 14 slots so
    // that they come in waves up to 0.95 s.
    Run(v, E::sparklesFleeingFast, 12, 7, 0.4f, 0.05f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricLightningStrike);
    v.ground = true;
    Part(v, E::lightningBolt, 3, 0.0f, 0.05f);
    Part(v, E::zapToGround, 5, 0.0f, -0.1f);
    Part(v, E::electroSplashBlueBigger, 29, 0.0f, 0.05f);
    Part(v, E::splashBlueCircle, 13, 0.0f, 0.05f);
    Part(v, E::zapToGround, 7, 0.87f, -0.1f);
    Part(v, E::electroSplashBlueBigger, 17, 1.05f, 0.05f);
    Part(v, E::splashBlueCircle, 15, 0.73f, 0.05f);
    Part(v, E::smokeGraySmallToBig, 3, 0.67f, 0.05f);
    Part(v, E::electricEnergyWavesH, 2, 0.35f, 0.05f);
    Run(v, E::lightningBolt, 12, 1, 0.25f, 0.08f, 0.05f);
    Run(v, E::zapToGround, 12, 1, 0.1f, 0.08f, -0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::electricChainLightning);
    // With no delayed part the effect needs no timer, so it is emitted whole even when the pool is
    // full.
    Part(v, E::chainLightning, 3, 0.0f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::lightningBolt);
    // This name exists in both enums: the effect's number picks the entry, the emitter's number
    // goes into the part, and electricLightningStrike uses the same emitter.
    Part(v, E::lightningBolt, 1, 0.0f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::gooSplashGround);
    v.ground = true;
    Part(v, E::gooSplash, 31, 0.0f, 0.05f);
    Part(v, E::gooDropsFleeing, 24, 0.0f, 0.05f);
    Part(v, E::gooGasExpansion, 3, 0.0f, 0.05f);
    Part(v, E::gooDropsFleeingSlower, 34, 0.0f, 0.05f);
    Part(v, E::gooDropsFleeing, 36, 0.51f, 0.05f);
    Part(v, E::gooGasExpansion, 10, 1.14f, 0.05f);
    Part(v, E::gooDropsFleeingSlower, 24, 0.26f, 0.05f);
    Part(v, E::gooFog, 10, 0.81f, 0.05f);
    // A wide step makes this the longer run, to 0.5 + 11 * 0.2 = 2.7 s; it adds 12 * 16 = 192
    // particles to the first 31.
    Run(v, E::gooSplash, 12, 16, 0.5f, 0.2f, 0.05f);
    Run(v, E::gooDropsFleeing, 12, 15, 0.3f, 0.05f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::gooExplosion);
    Part(v, E::gooGasExpansion2, 8, 0.0f, 0.0f);
    Part(v, E::gooDropsFleeingBigger, 18, 0.0f, 0.0f);
    Part(v, E::gooGasExpansion3, 5, 0.0f, 0.0f);
    Part(v, E::gooDropsFleeingBigger2, 33, 0.0f, 0.0f);
    Part(v, E::gooDropsFleeingBigger, 30, 0.34f, 0.0f);
    Part(v, E::gooGasExpansion3, 9, 0.66f, 0.0f);
    Part(v, E::gooDropsFleeingBigger2, 20, 0.79f, 0.0f);
    Part(v, E::gooDropsFleeingBigger3, 36, 0.53f, 0.0f);
    Part(v, E::beamsGoo, 5, 0.57f, 0.0f);
    // Offset 1.0 lifts this part above the rest, to height 1.5 when the viewer shows the effect at
    // 0.5.
    Part(v, E::gooGasCloud, 4, 0.6f, 1.0f);
    Run(v, E::gooGasExpansion2, 12, 5, 0.15f, 0.12f, 0.0f);
    Run(v, E::gooDropsFleeingBigger, 12, 9, 0.4f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::gooFountain);
    v.ground = true;
    Part(v, E::gooFountain, 5, 0.0f, 0.1f);
    Part(v, E::gooBeamsFountain, 8, 0.0f, 0.1f);
    Part(v, E::gooDropsFleeingLonger, 24, 0.0f, 0.05f);
    Part(v, E::gooDropsFleeingLonger2, 19, 0.0f, 0.05f);
    Part(v, E::gooBeamsFountain, 6, 0.08f, 0.1f);
    Part(v, E::gooDropsFleeingLonger, 11, 0.49f, 0.05f);
    Part(v, E::gooDropsFleeingLonger2, 24, 0.05f, 0.05f);
    Part(v, E::gooGasCloud2, 8, 0.14f, 1.0f);
    Run(v, E::gooFountain, 12, 2, 0.25f, 0.2f, 0.1f);
    // Eleven parts have only ten steps between them, so the last comes at 0.1 + 10 * 0.08 = 0.9 s,
    // long before the run above ends at 2.45 s.
    Run(v, E::gooBeamsFountain, 11, 2, 0.1f, 0.08f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::gooFog);
    Part(v, E::gooFog, 11, 0.0f, 0.0f);
    Part(v, E::gooFog2, 3, 0.0f, 0.0f);
    Part(v, E::gooGasCloud, 6, 0.0f, 1.0f);
    Part(v, E::gooDropsFleeingSlower2, 24, 0.0f, 0.0f);
    Part(v, E::gooFog2, 3, 0.54f, 0.0f);
    Part(v, E::gooGasCloud, 12, 0.77f, 1.0f);
    Part(v, E::gooDropsFleeingSlower2, 37, 1.14f, 0.0f);
    // The opening 11 particles and 11 * 4 = 44 from the run give 55 in all; the next run starts
    // 0.05 s later and ends at 1.5 s instead of 1.25 s.
    Run(v, E::gooFog, 11, 4, 0.25f, 0.1f, 0.0f);
    Run(v, E::gooFog2, 11, 2, 0.3f, 0.12f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::gooAcidSplash);
    Part(v, E::beamsGooBrighter, 2, 0.0f, 0.0f);
    Part(v, E::gooGasExpansionBrighter, 7, 0.0f, 0.0f);
    Part(v, E::gooDropsFleeingBrighter, 39, 0.0f, 0.0f);
    Part(v, E::gooDropsFleeingYellow, 33, 0.0f, 0.0f);
    Part(v, E::gooGasExpansionBrighter, 12, 0.81f, 0.0f);
    Part(v, E::gooDropsFleeingBrighter, 27, 0.6f, 0.0f);
    Part(v, E::gooDropsFleeingYellow, 8, 0.72f, 0.0f);
    Part(v, E::gooDropsFleeingLonger3, 15, 1.04f, 0.0f);
    Part(v, E::gooDropsFleeingLonger4, 39, 1.07f, 0.0f);
    Run(v, E::beamsGooBrighter, 11, 3, 0.3f, 0.1f, 0.0f);
    Run(v, E::gooGasExpansionBrighter, 11, 3, 0.4f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::gooAcidStorm);
    Part(v, E::acidStormCloud, 36, 0.0f, 0.5f);
    // Forty parts every 0.05 s rain 40 * 16 = 640 particles between 0.2 and 2.15 s, and hold 40 of
    // the pool's 1000 timers at the start.
    Run(v, E::gooAcidRain, 40, 16, 0.2f, 0.05f, 0.5f);
  }
  {
    visEffect& v = Effect(visualEffectNames::mudBoiling);
    v.ground = true;
    Part(v, E::mudBubbles, 38, 0.0f, 0.05f);
    Part(v, E::mudGas, 9, 0.0f, 0.05f);
    Part(v, E::mudMist, 6, 0.0f, 0.05f);
    Part(v, E::mudSplashSoft, 14, 0.0f, 0.05f);
    Part(v, E::mudGas, 8, 0.41f, 0.05f);
    Part(v, E::mudMist, 7, 0.36f, 0.05f);
    Part(v, E::mudSplashSoft, 8, 0.81f, 0.05f);
    // Eleven bursts of 17 add 187 particles to the first 38, 225 in all, the last at 1.7 s; mudGas
    // below stops at 1.5 s.
    Run(v, E::mudBubbles, 11, 17, 0.5f, 0.12f, 0.05f);
    Run(v, E::mudGas, 11, 6, 0.3f, 0.12f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::mudGroundSplash);
    v.ground = true;
    Part(v, E::mudGroundSplash, 33, 0.0f, -0.1f);
    Part(v, E::mudSquirts, 33, 0.0f, 0.05f);
    Part(v, E::mudSquirtsPoint, 14, 0.0f, 0.05f);
    Part(v, E::mudSquirts, 22, 0.9f, 0.05f);
    Part(v, E::mudSquirtsPoint, 19, 1.09f, 0.05f);
    Part(v, E::mudSplashSoft, 34, 0.3f, 0.05f);
    // Due at 1.09 s like the mudSquirtsPoint part, so both fire in the same tick. Which goes first
    // is open, as the pool fills freed slots with its last timer and so changes the order.
    Part(v, E::flareSplash, 15, 1.09f, 0.05f);
    Run(v, E::mudGroundSplash, 11, 9, 0.4f, 0.12f, -0.1f);
    Run(v, E::mudSquirts, 11, 16, 0.15f, 0.15f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::mudExplosion);
    Part(v, E::mudBurst, 2, 0.0f, 0.0f);
    Part(v, E::mudBurst360, 4, 0.0f, 0.0f);
    Part(v, E::mudSquirts360, 21, 0.0f, 0.0f);
    Part(v, E::mudBurst360, 6, 1.18f, 0.0f);
    Part(v, E::mudSquirts360, 22, 1.03f, 0.0f);
    Part(v, E::mudGasExpansion, 7, 0.97f, 0.0f);
    Part(v, E::mudGasExpansionBig, 9, 0.38f, 0.0f);
    Part(v, E::mudDropsFleeingLonger, 22, 0.35f, 0.0f);
    Run(v, E::mudBurst, 11, 2, 0.5f, 0.2f, 0.0f);
    Run(v, E::mudBurst360, 11, 1, 0.25f, 0.05f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::mudFountain);
    v.ground = true;
    Part(v, E::mudFountain, 2, 0.0f, 0.1f);
    Part(v, E::mudFountainSplashes, 9, 0.0f, 0.1f);
    Part(v, E::mudFountainSplash, 37, 0.0f, 0.1f);
    Part(v, E::mudFountainSplashes, 19, 0.39f, 0.1f);
    Part(v, E::mudFountainSplash, 19, 0.74f, 0.1f);
    Part(v, E::mudFountainVertical, 4, 0.53f, 0.1f);
    Part(v, E::mudMist, 11, 0.37f, 0.05f);
    Run(v, E::mudFountain, 11, 1, 0.2f, 0.12f, 0.1f);
    Run(v, E::mudFountainSplashes, 11, 5, 0.25f, 0.08f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::mudWaves);
    v.ground = true;
    Part(v, E::mudWaveHorizontal, 3, 0.0f, -0.1f);
    Part(v, E::mudBeamyWaves, 3, 0.0f, 0.05f);
    Part(v, E::mudSplashSoft, 19, 0.0f, 0.05f);
    Part(v, E::mudBeamyWaves, 1, 1.11f, 0.05f);
    Part(v, E::mudSplashSoft, 34, 0.74f, 0.05f);
    Part(v, E::mudGas, 9, 0.43f, 0.05f);
    Run(v, E::mudWaveHorizontal, 11, 1, 0.1f, 0.12f, -0.1f);
    // Equal steps keep this run 0.05 s behind the one above from the first pair, 0.1 and 0.15 s,
    // to the last, 1.3 and 1.35 s.
    Run(v, E::mudBeamyWaves, 11, 1, 0.15f, 0.12f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::bloodExplosion);
    Part(v, E::bloodSplash, 16, 0.0f, 0.0f);
    Part(v, E::bloodBurst360, 5, 0.0f, 0.0f);
    Part(v, E::bloodDropsFleeing, 31, 0.0f, 0.0f);
    // Four of the five single delayed parts fall between 0.81 and 0.92 s, after the bloodSplash
    // run has ended at 0.7 s.
    Part(v, E::bloodBurst360, 7, 0.81f, 0.0f);
    Part(v, E::bloodDropsFleeing, 30, 0.32f, 0.0f);
    Part(v, E::bloodFog, 3, 0.92f, 0.0f);
    Part(v, E::bloodWave, 2, 0.89f, 0.0f);
    Part(v, E::bloodBurstCircle, 8, 0.88f, 0.0f);
    Run(v, E::bloodSplash, 11, 8, 0.2f, 0.05f, 0.0f);
    Run(v, E::bloodBurst360, 11, 3, 0.25f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::bloodAndGutsExplosion);
    Part(v, E::bloodGuts, 5, 0.0f, 0.0f);
    Part(v, E::bloodBurst360, 7, 0.0f, 0.0f);
    Part(v, E::bloodDropsFleeingLonger, 36, 0.0f, 0.0f);
    // With ticks of 0.02 s a 0.05 delay reads 0.03, 0.01, -0.01, so this part comes in the third
    // tick, 0.06 s after the effect.
    Part(v, E::bloodBurst360, 4, 0.05f, 0.0f);
    Part(v, E::bloodDropsFleeingLonger, 34, 0.45f, 0.0f);
    Part(v, E::bloodSprayThick, 4, 0.47f, 0.0f);
    Part(v, E::bloodWaveSmaller, 2, 0.37f, 0.0f);
    Part(v, E::bloodFogClouds, 11, 0.36f, 1.0f);
    Run(v, E::bloodGuts, 11, 3, 0.1f, 0.2f, 0.0f);
    Run(v, E::bloodBurst360, 11, 3, 0.15f, 0.08f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::bloodFountain);
    v.ground = true;
    Part(v, E::bloodFountainVertical, 8, 0.0f, 0.1f);
    Part(v, E::bloodFountainGas, 3, 0.0f, 0.1f);
    Part(v, E::bloodSquirts, 38, 0.0f, 0.05f);
    Part(v, E::bloodFountainGas, 11, 0.17f, 0.1f);
    Part(v, E::bloodSquirts, 40, 0.47f, 0.05f);
    Part(v, E::bloodSquirtsBigger, 31, 0.5f, 0.05f);
    Part(v, E::bloodDrops, 14, 0.87f, 0.05f);
    Run(v, E::bloodFountainVertical, 11, 4, 0.5f, 0.08f, 0.1f);
    Run(v, E::bloodFountainGas, 11, 4, 0.25f, 0.05f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::bloodRain);
    Part(v, E::bloodStormClouds, 6, 0.0f, 1.0f);
    Part(v, E::bloodRain, 11, 0.0f, 0.8f);
    Part(v, E::bloodFogClouds, 3, 0.0f, 1.0f);
    // The last part to be emitted, as both runs are done by 1.0 s. It brings bloodRain to 11 + 30
    // + 11 * 7 = 118 particles.
    Part(v, E::bloodRain, 30, 1.14f, 0.8f);
    Part(v, E::bloodFogClouds, 6, 0.49f, 1.0f);
    Part(v, E::bloodDrops, 28, 0.6f, 0.0f);
    Run(v, E::bloodStormClouds, 11, 3, 0.2f, 0.08f, 1.0f);
    Run(v, E::bloodRain, 11, 7, 0.4f, 0.05f, 0.8f);
  }
  {
    visEffect& v = Effect(visualEffectNames::bloodBoiling);
    v.ground = true;
    Part(v, E::bloodBubbles, 9, 0.0f, 0.05f);
    Part(v, E::bloodSprayFog, 10, 0.0f, 0.05f);
    Part(v, E::bloodFog, 7, 0.0f, 0.05f);
    Part(v, E::bloodSprayFog, 7, 0.3f, 0.05f);
    Part(v, E::bloodFog, 9, 0.57f, 0.05f);
    Part(v, E::bloodDropsFleeingCircle, 28, 0.94f, 0.05f);
    Run(v, E::bloodBubbles, 11, 7, 0.4f, 0.15f, 0.05f);
    Run(v, E::bloodSprayFog, 11, 4, 0.1f, 0.12f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::bloodImpact);
    Part(v, E::bloodSplash, 9, 0.0f, 0.0f);
    Part(v, E::bloodBeams, 2, 0.0f, 0.0f);
    Part(v, E::bloodSprayThick, 2, 0.0f, 0.0f);
    Part(v, E::bloodBeams, 2, 1.09f, 0.0f);
    Part(v, E::bloodSprayThick, 8, 0.85f, 0.0f);
    Part(v, E::bloodDropsFleeingCircle, 10, 0.64f, 0.0f);
    Part(v, E::bloodWaveSmaller, 3, 0.11f, 0.0f);
    // Eleven bursts of 12 outweigh the opening one: 132 against 9 particles. They stop at 1.8 s,
    // the beams below at 2.2 s.
    Run(v, E::bloodSplash, 11, 12, 0.3f, 0.15f, 0.0f);
    Run(v, E::bloodBeams, 11, 2, 0.2f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::dustExplosion);
    Part(v, E::dustWave, 2, 0.0f, 0.0f);
    Part(v, E::dustCloud, 12, 0.0f, 1.0f);
    Part(v, E::dustEruption, 9, 0.0f, 0.0f);
    Part(v, E::dustCloud, 6, 0.59f, 1.0f);
    Part(v, E::dustEruption, 11, 0.49f, 0.0f);
    Part(v, E::dustCloudSlower, 6, 0.08f, 1.0f);
    Run(v, E::dustWave, 11, 1, 0.1f, 0.2f, 0.0f);
    Run(v, E::dustCloud, 11, 3, 0.4f, 0.05f, 1.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::dustVolumousExplosions);
    Part(v, E::dustCloudsVolumous, 12, 0.0f, 1.0f);
    Part(v, E::dustWaveSmallerInVolume, 2, 0.0f, 0.0f);
    Part(v, E::dustPreEruption, 12, 0.0f, 0.0f);
    Part(v, E::dustWaveSmallerInVolume, 3, 0.66f, 0.0f);
    Part(v, E::dustPreEruption, 11, 0.97f, 0.0f);
    Part(v, E::dustEruption, 7, 0.93f, 0.0f);
    Part(v, E::dustEruptionFinalization, 8, 1.02f, 0.0f);
    Run(v, E::dustCloudsVolumous, 11, 4, 0.1f, 0.1f, 1.0f);
    Run(v, E::dustWaveSmallerInVolume, 11, 1, 0.2f, 0.12f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::dustFountain);
    v.ground = true;
    Part(v, E::dustGasFountain, 3, 0.0f, 0.1f);
    Part(v, E::dustJet, 9, 0.0f, 0.1f);
    Part(v, E::dustCloud, 12, 0.0f, 1.0f);
    // These three parts share the delay 1.13 and are emitted in one tick, 6 + 10 + 11 = 27
    // particles, shortly before the dustJet run ends at 1.2 s.
    Part(v, E::dustJet, 6, 1.13f, 0.1f);
    Part(v, E::dustCloud, 10, 1.13f, 1.0f);
    Part(v, E::dustCloudSlower, 11, 1.13f, 1.0f);
    Run(v, E::dustGasFountain, 11, 5, 0.25f, 0.05f, 0.1f);
    Run(v, E::dustJet, 11, 3, 0.4f, 0.08f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::dustTornado);
    v.ground = true;
    Part(v, E::dustVortex, 12, 0.0f, 0.05f);
    Part(v, E::dustCloudSlowerRotating, 11, 0.0f, 1.0f);
    Part(v, E::dustJet, 3, 0.0f, 0.1f);
    Part(v, E::dustCloudSlowerRotating, 8, 0.42f, 1.0f);
    Part(v, E::dustJet, 8, 0.77f, 0.1f);
    Part(v, E::dustWave, 2, 0.58f, 0.05f);
    Run(v, E::dustVortex, 11, 4, 0.25f, 0.12f, 0.05f);
    Run(v, E::dustCloudSlowerRotating, 11, 2, 0.1f, 0.12f, 1.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::steamSlow);
    v.ground = true;
    Part(v, E::steamColumnSlow, 2, 0.0f, 0.1f);
    Part(v, E::steamColumnDisplSlow, 3, 0.0f, 0.1f);
    Part(v, E::steamColumnSlower, 3, 0.0f, 0.1f);
    Part(v, E::steamColumnDisplSlow, 2, 0.95f, 0.1f);
    Part(v, E::steamColumnSlower, 2, 0.3f, 0.1f);
    Run(v, E::steamColumnSlow, 11, 1, 0.2f, 0.2f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::steamFast);
    v.ground = true;
    Part(v, E::steamColumn, 3, 0.0f, 0.1f);
    Part(v, E::steamColumnDispl, 1, 0.0f, 0.1f);
    Part(v, E::steamColumnDisplVert, 3, 0.0f, 0.1f);
    Part(v, E::steamColumnDispl, 2, 0.58f, 0.1f);
    Part(v, E::steamColumnDisplVert, 1, 0.78f, 0.1f);
    Run(v, E::steamColumn, 11, 1, 0.4f, 0.2f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::steamCloud);
    v.ground = true;
    // Every emitter of this entry also serves steamSlow or steamFast. A scaleFactor set here would
    // therefore change those two effects as well.
    Part(v, E::steamColumnDispl, 1, 0.0f, 0.1f);
    Part(v, E::steamColumnSlower, 3, 0.0f, 0.1f);
    Part(v, E::steamColumnDisplSlow, 1, 0.0f, 0.1f);
    Part(v, E::steamColumnSlower, 1, 0.49f, 0.1f);
    Part(v, E::steamColumnDisplSlow, 1, 0.92f, 0.1f);
    Part(v, E::steamColumn, 1, 0.26f, 0.1f);
    Run(v, E::steamColumnDispl, 11, 1, 0.2f, 0.05f, 0.1f);
    Run(v, E::steamColumnSlower, 11, 1, 0.1f, 0.1f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::smokeExplosionWithFlash);
    Part(v, E::flareSplashRedder, 36, 0.0f, 0.0f);
    Part(v, E::flareWave, 1, 0.0f, 0.0f);
    Part(v, E::smokeExpanding, 7, 0.0f, 0.0f);
    Part(v, E::flareWave, 1, 0.49f, 0.0f);
    Part(v, E::smokeExpanding, 11, 0.85f, 0.0f);
    Part(v, E::smokeExpandingCenter, 7, 0.32f, 0.0f);
    Part(v, E::sparklesFleeingOrange, 29, 0.52f, 0.0f);
    Run(v, E::flareSplashRedder, 11, 14, 0.5f, 0.15f, 0.0f);
    Run(v, E::flareWave, 11, 1, 0.15f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::smokeScreen);
    Part(v, E::smokeCloudBig, 9, 0.0f, 1.0f);
    Part(v, E::smokeCloudBigRound, 4, 0.0f, 1.0f);
    Part(v, E::smokeCircleWaves, 3, 0.0f, 0.0f);
    Part(v, E::smokeCloudBigRound, 3, 0.14f, 1.0f);
    Part(v, E::smokeCircleWaves, 2, 0.21f, 0.0f);
    Part(v, E::smokeExpanding, 8, 0.43f, 0.0f);
    Run(v, E::smokeCloudBig, 11, 6, 0.5f, 0.05f, 1.0f);
    Run(v, E::smokeCloudBigRound, 11, 5, 0.3f, 0.1f, 1.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::smokeColumn);
    v.ground = true;
    Part(v, E::smokeColumnBig, 1, 0.0f, 0.1f);
    // Three heights in one effect are no conflict: emitParticles moves an emitter's object
    // immediately before it emits, and each part brings its own position.
    Part(v, E::smokeColumnBigRound, 2, 0.0f, -0.1f);
    Part(v, E::smokeCloudBig, 10, 0.0f, 1.0f);
    Part(v, E::smokeColumnBigRound, 3, 0.18f, -0.1f);
    Part(v, E::smokeCloudBig, 3, 0.46f, 1.0f);
    Run(v, E::smokeColumnBig, 11, 1, 0.2f, 0.15f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::smokeFromSparkles);
    v.ground = true;
    Part(v, E::smokeSparkles, 15, 0.0f, 0.05f);
    Part(v, E::sparklesFleeingOrange, 12, 0.0f, 0.05f);
    Part(v, E::smokeCircleWaves, 2, 0.0f, 0.05f);
    Part(v, E::sparklesFleeingOrange, 17, 0.19f, 0.05f);
    Part(v, E::smokeCircleWaves, 2, 0.1f, 0.05f);
    Run(v, E::smokeSparkles, 11, 8, 0.4f, 0.12f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireCandleSprite);
    v.ground = true;
    Part(v, E::candleFireSprite, 1, 0.0f, 0.3f);
    // One particle every 0.05 s, from 0.1 to 0.1 + 71 * 0.05 = 3.65 s. All 72 timers are taken the
    // moment the effect is created and freed one by one.
    Run(v, E::fireGlow, 72, 1, 0.1f, 0.05f, 0.3f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireCandle);
    v.ground = true;
    Part(v, E::fireCandleGlow, 1, 0.0f, 0.35f);
    // Ten widely spaced glows, up to 0.2 + 9 * 0.3 = 2.9 s, span about the same time as the 100
    // quick parts below, which end at 2.97 s.
    Run(v, E::fireCandleGlow, 10, 1, 0.2f, 0.3f, 0.35f);
    // With 1 + 10 + 100 = 111 slots in use, 17 are left. Part 0 of this run has delay 0.0 and is
    // emitted at once, so the effect needs 10 + 99 = 109 timers. A frame of 0.1 s makes about
    // three of them fire together.
    Run(v, E::candleFire, 100, 1, 0.0f, 0.03f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireTorch);
    v.ground = true;
    Part(v, E::torchFire, 5, 0.0f, 0.0f);
    Part(v, E::fireSmokeColumn, 2, 0.3f, 0.5f);
    // Sixteen single particles 0.15 s apart keep coming until 0.15 + 15 * 0.15 = 2.4 s, at height
    // 0.37, between the flame's 0.0 and the smoke's 0.5.
    Run(v, E::fireGlow2, 16, 1, 0.15f, 0.15f, 0.37f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireReactiveExhaust);
    v.ground = true;
    Part(v, E::fireGlowHoriz, 1, 0.0f, 0.05f);
    // Count and step together line the three runs up: 66 * 0.03 = 1.98, 19 * 0.1 = 1.9 and 20 *
    // 0.1 = 2.0 s. A change to one step needs a new count to keep them ending together. With the
    // single part they use 109 slots.
    Run(v, E::candleFireExhaust, 67, 3, 0.0f, 0.03f, 0.35f);
    Run(v, E::fireGlow3, 20, 1, 0.0f, 0.1f, 0.15f);
    Run(v, E::candleFireSpriteExhaust, 21, 2, 0.0f, 0.1f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::gasWelding);
    v.ground = true;
    Part(v, E::fireGlowHoriz2, 1, 0.0f, 0.05f);
    Run(v, E::fireGasWeldBlue, 81, 2, 0.0f, 0.03f, 0.1f);
    // Its step is three times that of the run above, so it falls in with every third part there,
    // and both end close together, at 2.34 and 2.4 s.
    Run(v, E::fireGlow4, 27, 1, 0.0f, 0.09f, 0.4f);
  }
  {
    visEffect& v = Effect(visualEffectNames::campFire);
    v.ground = true;
    Part(v, E::coalUnderCampFire, 8, 0.0f, -0.1f);
    Part(v, E::campFire, 3, 0.0f, 0.05f);
    Part(v, E::campFireSparkles, 30, 0.0f, 0.05f);
    Part(v, E::campFire, 6, 0.97f, 0.05f);
    Part(v, E::campFireSparkles, 21, 0.84f, 0.05f);
    Part(v, E::campFireSmoke, 5, 0.68f, 0.05f);
    Part(v, E::fireGlow5, 2, 0.64f, 0.05f);
    Part(v, E::coalStick, 1, 1.08f, -0.1f);
    Part(v, E::campFireStick, 2, 0.97f, 0.05f);
    Run(v, E::coalUnderCampFire, 11, 2, 0.3f, 0.08f, -0.1f);
    Run(v, E::campFire, 11, 2, 0.25f, 0.2f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::burningSoil);
    v.ground = true;
    Part(v, E::coalArea, 20, 0.0f, -0.1f);
    // The four runs share start, count and step, so each 0.09 s beat emits 16 + 6 + 16 + 3 = 41
    // particles, the first beat at once and the last at 26 * 0.09 = 2.34 s. They fill 108 slots;
    // with the coals that makes 109, so a fifth such run would not fit.
    Run(v, E::campFireArea, 27, 16, 0.0f, 0.09f, -0.1f);
    Run(v, E::torchFireArea, 27, 6, 0.0f, 0.09f, 0.0f);
    Run(v, E::campFireSparklesArea, 27, 16, 0.0f, 0.09f, -0.2f);
    Run(v, E::fireSmokeColumnArea, 27, 3, 0.0f, 0.09f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::gasBurner);
    v.ground = true;
    Part(v, E::fireGasWeldBlue, 10, 0.0f, 0.05f);
    Part(v, E::candleFireSpriteBlue, 6, 0.0f, 0.05f);
    Part(v, E::fireGlowHoriz, 2, 0.0f, -0.1f);
    Part(v, E::candleFireSpriteBlue, 4, 0.47f, 0.05f);
    Part(v, E::fireGlowHoriz, 1, 0.22f, -0.1f);
    Part(v, E::fireGlowHoriz2, 1, 1.04f, -0.1f);
    Run(v, E::fireGasWeldBlue, 11, 2, 0.4f, 0.08f, 0.05f);
    Run(v, E::candleFireSpriteBlue, 11, 1, 0.2f, 0.1f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireColumn);
    v.ground = true;
    Part(v, E::fireSmokeColumn, 1, 0.0f, 0.1f);
    Part(v, E::fireSmokeColumnArea, 2, 0.0f, -0.1f);
    Part(v, E::torchFire, 5, 0.0f, 0.05f);
    Part(v, E::fireSmokeColumnArea, 2, 0.59f, -0.1f);
    Part(v, E::torchFire, 4, 0.68f, 0.05f);
    Part(v, E::fireGlowHoriz3, 1, 1.01f, -0.1f);
    Part(v, E::fireGlow5, 1, 0.19f, 0.05f);
    Run(v, E::fireSmokeColumn, 11, 1, 0.1f, 0.2f, 0.1f);
    Run(v, E::fireSmokeColumnArea, 11, 1, 0.2f, 0.12f, -0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireWelding);
    Part(v, E::beamsWeldingThin, 4, 0.0f, 0.0f);
    Part(v, E::fireWeldingSparkles, 25, 0.0f, 0.0f);
    Part(v, E::fireWeldingFlare, 3, 0.0f, 0.0f);
    Part(v, E::fireWeldingSparkles, 27, 0.28f, 0.0f);
    Part(v, E::fireWeldingFlare, 2, 0.57f, 0.0f);
    Part(v, E::fireWeldingGlow, 1, 0.16f, 0.0f);
    Part(v, E::fireWeldingDrops, 8, 0.52f, 0.0f);
    Part(v, E::fireWeldSmoke, 5, 1.19f, 0.0f);
    // This run and the next both begin at 0.5 s, so their first parts fire in the same tick; they
    // then drift apart and end at 1.3 and 1.0 s.
    Run(v, E::beamsWeldingThin, 11, 2, 0.5f, 0.08f, 0.0f);
    Run(v, E::fireWeldingSparkles, 11, 7, 0.5f, 0.05f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::nuke);
    v.ground = true;
    Part(v, E::nukeInitialBall, 3, 0.0f, 0.05f);
    Part(v, E::nukeGlow, 3, 0.0f, 0.05f);
    Part(v, E::nukeBallAdd, 3, 0.0f, 0.05f);
    Part(v, E::nukeGlow, 2, 0.72f, 0.05f);
    Part(v, E::nukeBallAdd, 1, 0.07f, 0.05f);
    // Table order and time order differ: this part fires at 1.13 s, after the two below it at 0.27
    // and 0.07 s.
    Part(v, E::nukeBallSecond, 1, 1.13f, 0.05f);
    Part(v, E::nukeBallThird, 1, 0.27f, 0.05f);
    Part(v, E::nukeBall4, 1, 0.07f, 0.05f);
    Part(v, E::nukeSmokeColumn, 3, 0.77f, 0.1f);
    Part(v, E::nukeWaveHorizontal, 2, 0.77f, -0.1f);
    Part(v, E::nukeCoalArea, 6, 0.74f, -0.1f);
    Run(v, E::nukeInitialBall, 11, 1, 0.4f, 0.05f, 0.05f);
    Run(v, E::nukeGlow, 11, 1, 0.3f, 0.15f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::vacuumExplosion);
    Part(v, E::vacuumGas, 8, 0.0f, 0.0f);
    Part(v, E::vacuumGasIgnition, 12, 0.0f, 0.0f);
    Part(v, E::vacuumImplosionFlash, 2, 0.0f, 0.0f);
    Part(v, E::vacuumGasIgnition, 8, 1.17f, 0.0f);
    Part(v, E::vacuumImplosionFlash, 1, 1.06f, 0.0f);
    Part(v, E::vacuumGasLateBurning, 5, 0.53f, 0.0f);
    Run(v, E::vacuumGas, 11, 4, 0.1f, 0.12f, 0.0f);
    Run(v, E::vacuumGasIgnition, 11, 6, 0.3f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::siegeExplosion);
    v.ground = true;
    Part(v, E::siegeExplosion, 2, 0.0f, 0.05f);
    Part(v, E::siegeGlow, 3, 0.0f, 0.05f);
    Part(v, E::siegeExplosionTails, 15, 0.0f, 0.05f);
    Part(v, E::siegeGlow, 2, 1.05f, 0.05f);
    Part(v, E::siegeExplosionTails, 8, 0.16f, 0.05f);
    Part(v, E::siegeLateBurning, 8, 0.84f, 0.05f);
    Part(v, E::siegeGlowVolumous, 2, 0.3f, 0.05f);
    Part(v, E::siegeSmoke, 5, 0.93f, 0.05f);
    Run(v, E::siegeExplosion, 11, 3, 0.25f, 0.12f, 0.05f);
    Run(v, E::siegeGlow, 11, 1, 0.15f, 0.12f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::siegeExplosionDarker);
    v.ground = true;
    Part(v, E::siegeDarkerBall, 1, 0.0f, 0.05f);
    Part(v, E::siegeDarkerGlow, 3, 0.0f, 0.05f);
    Part(v, E::siegeDarkerSmoke, 4, 0.0f, 0.05f);
    Part(v, E::siegeDarkerGlow, 2, 0.57f, 0.05f);
    Part(v, E::siegeDarkerSmoke, 7, 0.06f, 0.05f);
    Part(v, E::siegeDarkerTails, 19, 0.59f, 0.05f);
    // siegeLateBurning also belongs to siegeExplosion: the emitter is one object, moved to
    // wherever the next part needs it, so both effects can be under way at the same time.
    Part(v, E::siegeLateBurning, 6, 0.49f, 0.05f);
    Run(v, E::siegeDarkerBall, 11, 1, 0.5f, 0.1f, 0.05f);
    Run(v, E::siegeDarkerGlow, 11, 1, 0.3f, 0.1f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireImpact);
    Part(v, E::fireImpactBall, 2, 0.0f, 0.0f);
    Part(v, E::fireExplBeams, 4, 0.0f, 0.0f);
    Part(v, E::fireGlow2, 3, 0.0f, 0.0f);
    Part(v, E::fireExplBeams, 7, 0.89f, 0.0f);
    Part(v, E::fireGlow2, 2, 1.04f, 0.0f);
    Part(v, E::fireExplMedSparkles, 28, 0.97f, 0.0f);
    Run(v, E::fireImpactBall, 11, 1, 0.3f, 0.08f, 0.0f);
    Run(v, E::fireExplBeams, 11, 1, 0.1f, 0.08f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireImpactBeamy);
    Part(v, E::fireImpactBeamyBall, 1, 0.0f, 0.0f);
    Part(v, E::fireImpactBeamySmoke, 3, 0.0f, 0.0f);
    Part(v, E::fireExplBeams, 8, 0.0f, 0.0f);
    Part(v, E::fireImpactBeamySmoke, 3, 0.69f, 0.0f);
    Part(v, E::fireExplBeams, 3, 0.25f, 0.0f);
    Part(v, E::fireGlow3, 2, 0.99f, 0.0f);
    Run(v, E::fireImpactBeamyBall, 11, 1, 0.3f, 0.2f, 0.0f);
    Run(v, E::fireImpactBeamySmoke, 11, 1, 0.3f, 0.05f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireExplBig);
    Part(v, E::fireExplBigBall, 1, 0.0f, 0.0f);
    Part(v, E::fireExplBigFlame, 2, 0.0f, 0.0f);
    Part(v, E::fireExplBigWave, 2, 0.0f, 0.0f);
    Part(v, E::fireExplBigFlame, 5, 0.56f, 0.0f);
    Part(v, E::fireExplBigWave, 3, 0.98f, 0.0f);
    Part(v, E::fireExplBigSleeves, 7, 0.82f, 0.0f);
    Part(v, E::fireExplBigSmoke, 4, 0.73f, 0.0f);
    Run(v, E::fireExplBigBall, 11, 1, 0.4f, 0.1f, 0.0f);
    // Both runs start at 0.4 s; this one adds 33 particles, for 2 + 5 + 33 = 40, and ends last at
    // 0.4 + 10 * 0.15 = 1.9 s.
    Run(v, E::fireExplBigFlame, 11, 3, 0.4f, 0.15f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireExplMed);
    Part(v, E::fireExplMedBall, 1, 0.0f, 0.0f);
    Part(v, E::fireExplMedFlameUp, 3, 0.0f, 0.0f);
    Part(v, E::fireExplMedFlameMid, 8, 0.0f, 0.0f);
    Part(v, E::fireExplMedFlameUp, 4, 0.62f, 0.0f);
    Part(v, E::fireExplMedFlameMid, 6, 1.1f, 0.0f);
    // A burst of 40 particles is still one part, one slot and one timer; the amount has no bearing
    // on the limits of 128 and 1000.
    Part(v, E::fireExplMedSparkles, 40, 0.89f, 0.0f);
    Part(v, E::fireExplMedDrops, 32, 0.13f, 0.0f);
    Run(v, E::fireExplMedBall, 11, 1, 0.4f, 0.12f, 0.0f);
    Run(v, E::fireExplMedFlameUp, 11, 1, 0.3f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireworks);
    Part(v, E::fireworks, 8, 0.0f, 0.0f);
    Part(v, E::fireworksGlow, 3, 0.0f, 0.0f);
    Part(v, E::sparklesFlash, 3, 0.0f, 0.0f);
    Part(v, E::fireworksGlow, 1, 0.52f, 0.0f);
    Part(v, E::sparklesFlash, 1, 0.31f, 0.0f);
    Run(v, E::fireworks, 11, 1, 0.25f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::fireRain);
    Part(v, E::fireCloud, 7, 0.0f, 1.0f);
    Part(v, E::fireRain, 16, 0.0f, 0.8f);
    Part(v, E::fireGlow, 1, 0.0f, 0.0f);
    Part(v, E::fireRain, 14, 0.69f, 0.8f);
    Part(v, E::fireGlow, 2, 0.22f, 0.0f);
    // The clouds are complete at 0.1 + 10 * 0.05 = 0.6 s, before the second rain burst at 0.69 s.
    // With the viewer's 0.5 they gather at height 1.5, the rain at 1.3.
    Run(v, E::fireCloud, 11, 2, 0.1f, 0.05f, 1.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::sparklesSplash);
    Part(v, E::sparklesFlash, 1, 0.0f, 0.0f);
    Part(v, E::sparklesFlashGlow, 1, 0.0f, 0.0f);
    Part(v, E::sparklesFlashBeams, 3, 0.0f, 0.0f);
    Part(v, E::sparklesFlashGlow, 1, 0.33f, 0.0f);
    Part(v, E::sparklesFlashBeams, 1, 0.53f, 0.0f);
    // Reaches to 2.4 s, although the other parts are all done by 0.53 s; before 0.4 s the emitter
    // gives just the one particle from the first line.
    Run(v, E::sparklesFlash, 11, 1, 0.4f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::sparklesVolume);
    Part(v, E::sparklesVolumeSplashes, 23, 0.0f, 0.0f);
    Part(v, E::sparklesVolumeSparkels, 20, 0.0f, 0.0f);
    Part(v, E::sparklesVolumeGlows, 1, 0.0f, 0.0f);
    Part(v, E::sparklesVolumeSparkels, 10, 0.8f, 0.0f);
    Part(v, E::sparklesVolumeGlows, 1, 0.21f, 0.0f);
    Run(v, E::sparklesVolumeSplashes, 11, 9, 0.1f, 0.15f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::greenSplash);
    Part(v, E::greenSplash, 29, 0.0f, 0.0f);
    Part(v, E::greeenSplashBeams, 28, 0.0f, 0.0f);
    Part(v, E::greenSplashWave, 1, 0.0f, 0.0f);
    Part(v, E::greeenSplashBeams, 30, 0.69f, 0.0f);
    Part(v, E::greenSplashWave, 1, 0.51f, 0.0f);
    Part(v, E::greenFireworks, 3, 1.06f, 0.0f);
    // Both runs begin at 0.2 s. This one gives 11 * 19 = 209 particles by 1.4 s, the next 11 * 12
    // = 132 by 1.7 s.
    Run(v, E::greenSplash, 11, 19, 0.2f, 0.12f, 0.0f);
    Run(v, E::greeenSplashBeams, 11, 12, 0.2f, 0.15f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::bengalFire);
    v.ground = true;
    Part(v, E::bengalFireStick, 1, 0.0f, 0.05f);
    Part(v, E::bengalFireGlow, 1, 0.0f, 0.05f);
    Part(v, E::bengalFireBeamsThin, 4, 0.0f, 0.05f);
    Part(v, E::bengalFireGlow, 1, 0.69f, 0.05f);
    Part(v, E::bengalFireBeamsThin, 8, 0.13f, 0.05f);
    Part(v, E::bengalFireSparkles, 40, 0.18f, 0.05f);
    Part(v, E::bengalFireSparklesTaily, 12, 0.51f, 0.05f);
    Part(v, E::bengalFireStickDone, 3, 0.47f, 0.05f);
    Run(v, E::bengalFireStick, 11, 1, 0.5f, 0.15f, 0.05f);
    Run(v, E::bengalFireGlow, 11, 1, 0.2f, 0.1f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::sparkleFountain);
    v.ground = true;
    Part(v, E::sparkleFountain, 3, 0.0f, 0.1f);
    Part(v, E::sparklesVolumeSparkels, 17, 0.0f, 0.05f);
    Part(v, E::sparklesFlashGlow, 3, 0.0f, 0.05f);
    Part(v, E::sparklesVolumeSparkels, 33, 0.91f, 0.05f);
    Part(v, E::sparklesFlashGlow, 3, 0.7f, 0.05f);
    Run(v, E::sparkleFountain, 11, 1, 0.5f, 0.2f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::sparklesExplosion);
    // A single part of 100 particles takes one slot and one Emit call. As 100 parts of one
    // particle it would fill 100 of the 128 slots.
    Part(v, E::sparklesExplosion, 100, 0.0f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::flareLight);
    Part(v, E::flareLight, 3, 0.0f, 0.0f);
    Part(v, E::flareLightGlow, 1, 0.0f, 0.0f);
    Part(v, E::flareLightGlow, 2, 1.09f, 0.0f);
    // Over at 0.8 s, so the second glow at 1.09 s closes the effect.
    Run(v, E::flareLight, 11, 1, 0.3f, 0.05f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::flareFire);
    Part(v, E::flareFire, 5, 0.0f, 0.0f);
    Part(v, E::flareFireGlow, 3, 0.0f, 0.0f);
    Part(v, E::flareFireGlow, 3, 0.58f, 0.0f);
    Run(v, E::flareFire, 11, 3, 0.25f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::flareElectricity);
    Part(v, E::flareElectricity, 2, 0.0f, 0.0f);
    Part(v, E::flareZapGlow, 2, 0.0f, 0.0f);
    Part(v, E::flareZapGlow, 2, 0.25f, 0.0f);
    Run(v, E::flareElectricity, 11, 2, 0.4f, 0.15f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::flareSmoke);
    Part(v, E::flareSmoke, 9, 0.0f, 0.0f);
    Part(v, E::flareSmokeGlow, 2, 0.0f, 0.0f);
    Part(v, E::flareSmokeGlow, 1, 0.54f, 0.0f);
    Run(v, E::flareSmoke, 11, 5, 0.4f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::flareSparkles);
    Part(v, E::flareSparkles, 30, 0.0f, 0.0f);
    Part(v, E::flareSparklesGlow, 3, 0.0f, 0.0f);
    Part(v, E::flareSparklesGlow, 1, 1.06f, 0.0f);
    // At 0.15 s steps this delivers 209 particles by 1.8 s, on top of the 30 at the start; the
    // glow at 1.06 s lands in the middle.
    Run(v, E::flareSparkles, 11, 19, 0.3f, 0.15f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::flareMagic);
    Part(v, E::flareMagic, 4, 0.0f, 0.0f);
    Part(v, E::flareMagicGlow, 3, 0.0f, 0.0f);
    Part(v, E::flareMagicGlow, 1, 0.6f, 0.0f);
    // Each burst equals the opening 4, so 12 alike bursts make 48 particles, with a pause of 0.4 s
    // after the first.
    Run(v, E::flareMagic, 11, 4, 0.4f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicDarkCircleCreation);
    Part(v, E::magicDarkCircleSmoke, 4, 0.0f, 0.0f);
    Part(v, E::magicDarkGlow, 2, 0.0f, 0.0f);
    Part(v, E::magicDarkVerticalSmoke, 10, 0.0f, 0.0f);
    Part(v, E::magicDarkGlow, 3, 0.8f, 0.0f);
    Part(v, E::magicDarkVerticalSmoke, 3, 0.56f, 0.0f);
    Part(v, E::magicDarkFlame, 3, 0.46f, 0.0f);
    Part(v, E::magicDarkFlameVertical, 6, 0.82f, 0.0f);
    Part(v, E::magicDarkRedWaves, 2, 0.34f, 0.0f);
    Run(v, E::magicDarkCircleSmoke, 11, 1, 0.3f, 0.2f, 0.0f);
    Run(v, E::magicDarkGlow, 11, 1, 0.1f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicDarkSphereCreation);
    Part(v, E::magicDarkSphereBlack, 2, 0.0f, 0.0f);
    Part(v, E::magicDarkSphereSmoke, 2, 0.0f, 0.0f);
    Part(v, E::magicDarkSphereBright, 1, 0.0f, 0.0f);
    Part(v, E::magicDarkSphereSmoke, 2, 0.29f, 0.0f);
    Part(v, E::magicDarkSphereBright, 1, 0.57f, 0.0f);
    Part(v, E::magicDarkFlareHoriz, 2, 1.05f, 0.0f);
    Part(v, E::magicDarkFlareVert, 7, 0.74f, 0.0f);
    Part(v, E::magicDarkRedWavesIn, 3, 0.62f, 0.0f);
    Run(v, E::magicDarkSphereBlack, 11, 1, 0.25f, 0.2f, 0.0f);
    Run(v, E::magicDarkSphereSmoke, 11, 1, 0.2f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicDarkCloudCreation);
    Part(v, E::magicDarkBlackSpot, 2, 0.0f, 0.0f);
    Part(v, E::magicDarkBlackCloudGrow, 3, 0.0f, 1.0f);
    Part(v, E::magicDarkGlowSlow, 2, 0.0f, 0.0f);
    Part(v, E::magicDarkBlackCloudGrow, 11, 0.71f, 1.0f);
    Part(v, E::magicDarkGlowSlow, 1, 0.59f, 0.0f);
    Part(v, E::magicDarkBlackCloudBurst, 6, 0.26f, 0.0f);
    Part(v, E::magicDarkRedSpotsIn, 1, 0.18f, 0.0f);
    Part(v, E::magicDarkGlowWhite, 1, 0.41f, 0.0f);
    Run(v, E::magicDarkBlackSpot, 11, 1, 0.15f, 0.05f, 0.0f);
    // The spot run above has ended at 0.65 s when this one is still under way; it lasts to 2.2 s
    // and brings the cloud to 3 + 11 + 22 = 36 particles.
    Run(v, E::magicDarkBlackCloudGrow, 11, 2, 0.2f, 0.2f, 1.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicDarkFlies);
    // One part without delay: the effect is complete as soon as createEffect returns and leaves
    // nothing in the timer pool.
    Part(v, E::magicDarkFlies, 20, 0.0f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicDeathFlowers);
    v.ground = true;
    // Offset 0.0 is used here, not 0.05 as in many ground entries, so the particles are emitted at
    // the very position given.
    Part(v, E::magicDeathFlowers, 7, 0.0f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicDarkSplashGreen);
    Part(v, E::magicDarkSplashGreen, 30, 0.0f, 0.0f);
    Part(v, E::magicDarkGreenGlow, 1, 0.0f, 0.0f);
    Part(v, E::magicDarkAsh, 10, 0.0f, 0.0f);
    Part(v, E::magicDarkGreenGlow, 3, 1.16f, 0.0f);
    Part(v, E::magicDarkAsh, 24, 0.1f, 0.0f);
    Part(v, E::magicDarkAshFront, 36, 0.95f, 0.0f);
    Run(v, E::magicDarkSplashGreen, 11, 10, 0.5f, 0.08f, 0.0f);
    Run(v, E::magicDarkGreenGlow, 11, 1, 0.1f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicDarkUndergroundEscape);
    v.ground = true;
    // The ground flag decides what this offset means in the viewer: with it these parts begin at
    // -0.5, without it they would begin exactly at height 0.
    Part(v, E::magicDarkUndergroundLight, 3, 0.0f, -0.5f);
    Part(v, E::magicDarkUndergroundGlow, 1, 0.0f, -0.5f);
    Part(v, E::magicDarkUndergroundEscape, 3, 0.0f, -0.5f);
    Part(v, E::magicDarkUndergroundGlow, 2, 0.45f, -0.5f);
    Part(v, E::magicDarkUndergroundEscape, 8, 0.56f, -0.5f);
    Run(v, E::magicDarkUndergroundLight, 11, 1, 0.2f, 0.12f, -0.5f);
    // The lowest offset in the table, 3 units down. The same emitter also fires at -0.5, at 0.56
    // s, and is moved to the new depth 0.04 s later, as emitParticles sets the position for each
    // call.
    Part(v, E::magicDarkUndergroundEscape, 4, 0.6f, -3.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicDarkCloudFocusing);
    Part(v, E::magicDarkCloudFocusing, 4, 0.0f, 1.0f);
    Part(v, E::magicDarkGlowFocusing, 1, 0.0f, 0.0f);
    Part(v, E::magicDarkEnergyOut, 5, 0.0f, 0.0f);
    Part(v, E::magicDarkGlowFocusing, 1, 0.34f, 0.0f);
    Part(v, E::magicDarkEnergyOut, 7, 0.13f, 0.0f);
    Part(v, E::magicDarkPikes, 3, 1.08f, 0.0f);
    Part(v, E::magicDarkEnergyWaveOut, 3, 0.94f, 0.0f);
    Part(v, E::magicDarkGlowBigger, 1, 0.29f, 0.0f);
    Run(v, E::magicDarkCloudFocusing, 11, 2, 0.25f, 0.1f, 1.0f);
    Run(v, E::magicDarkGlowFocusing, 11, 1, 0.1f, 0.12f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicLightShining);
    v.ground = true;
    Part(v, E::magicLight, 3, 0.0f, 0.05f);
    Part(v, E::magicLightGlow, 3, 0.0f, 0.05f);
    Part(v, E::magicLightBlinksBlue, 2, 0.0f, 0.05f);
    Part(v, E::magicLightGlow, 1, 1.1f, 0.05f);
    Part(v, E::magicLightBlinksBlue, 3, 0.24f, 0.05f);
    Part(v, E::magicLightBlinksRed, 2, 0.73f, 0.05f);
    Part(v, E::magicLightGlowBillboard, 2, 0.76f, 0.05f);
    Run(v, E::magicLight, 11, 1, 0.25f, 0.12f, 0.05f);
    Run(v, E::magicLightGlow, 11, 1, 0.3f, 0.08f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicLightOverlighting);
    // All four emitters here are also used by magicLightShining, so the two effects differ in
    // amounts, times and height rather than in emitters.
    Part(v, E::magicLightGlowBillboard, 2, 0.0f, 0.0f);
    Part(v, E::magicLightGlow, 3, 0.0f, 0.0f);
    Part(v, E::magicLight, 2, 0.0f, 0.0f);
    Part(v, E::magicLightGlow, 1, 0.49f, 0.0f);
    Part(v, E::magicLight, 2, 0.41f, 0.0f);
    // Same 0.41 delay as the magicLight part above, so both are emitted in one tick, one after the
    // other.
    Part(v, E::magicLightBlinksBlue, 2, 0.41f, 0.0f);
    Run(v, E::magicLightGlowBillboard, 11, 1, 0.15f, 0.08f, 0.0f);
    Run(v, E::magicLightGlow, 11, 1, 0.2f, 0.15f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicLightColumn);
    v.ground = true;
    Part(v, E::magicLightTall, 2, 0.0f, 0.1f);
    Part(v, E::magicLightGlowColumn, 2, 0.0f, 0.1f);
    Part(v, E::magicLightTallThin, 3, 0.0f, 0.1f);
    Part(v, E::magicLightGlowColumn, 1, 0.71f, 0.1f);
    Part(v, E::magicLightTallThin, 2, 1.1f, 0.1f);
    Part(v, E::magicLightTallLines, 2, 0.45f, 0.1f);
    Run(v, E::magicLightTall, 11, 1, 0.15f, 0.08f, 0.1f);
    // Packs 11 glows into 0.5 to 1.0 s. The 1.1 part above is later than both runs and ends the
    // effect.
    Run(v, E::magicLightGlowColumn, 11, 1, 0.5f, 0.05f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicLightBubbles);
    v.ground = true;
    Part(v, E::magicLightGlowBubbles, 1, 0.0f, 0.05f);
    Part(v, E::mudBubblesOrange, 10, 0.0f, 0.05f);
    Part(v, E::mudBubblesGreen, 37, 0.0f, 0.05f);
    Part(v, E::mudBubblesOrange, 25, 0.1f, 0.05f);
    Part(v, E::mudBubblesGreen, 13, 0.92f, 0.05f);
    Part(v, E::mudBubblesPurple, 37, 1.07f, 0.05f);
    Run(v, E::magicLightGlowBubbles, 11, 1, 0.1f, 0.08f, 0.05f);
    // Eleven bursts of 6 raise mudBubblesOrange to 10 + 25 + 66 = 101 particles, the last at 1.9
    // s, a full second after the glow run.
    Run(v, E::mudBubblesOrange, 11, 6, 0.4f, 0.15f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicLightSnakes);
    v.ground = true;
    Part(v, E::magicLightSnakes, 12, 0.0f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicLightFlies);
    // Not a ground effect, so the viewer emits these 50 particles at height 0.5.
    Part(v, E::magicLightFlies, 50, 0.0f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicLightLeaves);
    v.ground = true;
    Part(v, E::magicLightLeaves, 8, 0.0f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicNatureLeaves);
    Part(v, E::magicNatureLeaves, 32, 0.0f, 0.0f);
    Part(v, E::magicLightGreen, 2, 0.0f, 0.0f);
    Part(v, E::magicLightBlinksGreeen, 3, 0.0f, 0.0f);
    Part(v, E::magicLightGreen, 2, 1.13f, 0.0f);
    Part(v, E::magicLightBlinksGreeen, 2, 0.7f, 0.0f);
    Run(v, E::magicNatureLeaves, 11, 19, 0.15f, 0.1f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicNatureGrass);
    v.ground = true;
    Part(v, E::magicNatureGrass, 20, 0.0f, 0.05f);
    Part(v, E::magicLightGreen, 1, 0.0f, 0.05f);
    Part(v, E::magicLightBlinksGreeen, 2, 0.0f, 0.05f);
    Part(v, E::magicLightGreen, 2, 0.94f, 0.05f);
    Part(v, E::magicLightBlinksGreeen, 2, 0.28f, 0.05f);
    // Eleven bursts of 12 add 132 particles to the first 20, between 0.5 and 2.0 s;
    // magicNatureLeaves uses the same two light emitters.
    Run(v, E::magicNatureGrass, 11, 12, 0.5f, 0.15f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::magicLightFlower);
    v.ground = true;
    // The only entry whose first part is delayed. createEffect emits nothing for it, and the
    // flower appears only if the pool has a free timer and is ticked past 0.4 s.
    Part(v, E::magicLightFlower, 1, 0.4f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::waterSplash);
    Part(v, E::waterDropsSplashes, 28, 0.0f, 0.0f);
    Part(v, E::waterDropsDispl, 37, 0.0f, 0.0f);
    Part(v, E::waterDropsColor, 33, 0.0f, 0.0f);
    Part(v, E::waterDropsDispl, 29, 0.21f, 0.0f);
    Part(v, E::waterDropsColor, 12, 1.05f, 0.0f);
    Part(v, E::waterDropsMist, 10, 1.09f, 0.0f);
    Run(v, E::waterDropsSplashes, 11, 5, 0.1f, 0.15f, 0.0f);
    // Starts at 0.4 s, after the 0.21 part, and takes waterDropsDispl to 37 + 29 + 99 = 165
    // particles by 2.4 s.
    Run(v, E::waterDropsDispl, 11, 9, 0.4f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::waterRain);
    Part(v, E::waterRainCloud, 36, 0.0f, 1.0f);
    Part(v, E::waterShowerDispl, 3, 0.0f, 0.8f);
    Part(v, E::waterShowerDrops, 33, 0.0f, 0.8f);
    Part(v, E::waterShowerDispl, 7, 0.31f, 0.8f);
    Part(v, E::waterShowerDrops, 12, 0.89f, 0.8f);
    Part(v, E::waterWaves, 1, 0.62f, 0.0f);
    // Cloud and shower keep 0.1 s apart, from 0.3 and 0.4 to 1.3 and 1.4 s, so each cloud part
    // comes one step ahead of its shower part.
    Run(v, E::waterRainCloud, 11, 13, 0.3f, 0.1f, 1.0f);
    Run(v, E::waterShowerDispl, 11, 3, 0.4f, 0.1f, 0.8f);
  }
  {
    visEffect& v = Effect(visualEffectNames::waterBoiling);
    v.ground = true;
    Part(v, E::boilingDrops, 31, 0.0f, 0.05f);
    Part(v, E::boilingSteam, 3, 0.0f, 0.05f);
    Part(v, E::boilingDispl, 7, 0.0f, 0.05f);
    Part(v, E::boilingSteam, 3, 0.46f, 0.05f);
    Part(v, E::boilingDispl, 6, 0.71f, 0.05f);
    Part(v, E::waterWaves, 1, 0.87f, 0.05f);
    Run(v, E::boilingDrops, 11, 14, 0.3f, 0.08f, 0.05f);
    Run(v, E::boilingSteam, 11, 5, 0.3f, 0.15f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::plasmCloud);
    Part(v, E::plasmCloud, 12, 0.0f, 1.0f);
    Part(v, E::plasmShining, 6, 0.0f, 0.0f);
    Part(v, E::plasmGlowShining, 2, 0.0f, 0.0f);
    Part(v, E::plasmShining, 3, 0.21f, 0.0f);
    Part(v, E::plasmGlowShining, 3, 0.87f, 0.0f);
    Part(v, E::plasmShiningOutSlow, 7, 0.72f, 0.0f);
    Run(v, E::plasmCloud, 11, 1, 0.1f, 0.12f, 1.0f);
    // Follows the cloud run 0.1 s behind all the way, ending at 0.2 + 10 * 0.12 = 1.4 s.
    Run(v, E::plasmShining, 11, 3, 0.2f, 0.12f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::plasmExplosion);
    Part(v, E::plasmWave, 2, 0.0f, 0.0f);
    Part(v, E::plasmGlowShiningFast, 3, 0.0f, 0.0f);
    Part(v, E::plasmWaveOuter, 3, 0.0f, 0.0f);
    Part(v, E::plasmGlowShiningFast, 2, 0.83f, 0.0f);
    Part(v, E::plasmWaveOuter, 2, 1.0f, 0.0f);
    Part(v, E::plasmWaves, 3, 0.66f, 0.0f);
    Part(v, E::plasmShiningOutside, 3, 0.74f, 0.0f);
    Part(v, E::plasmWaveSplash, 3, 0.69f, 0.0f);
    Part(v, E::plasmWavesSplash, 1, 0.62f, 0.0f);
    // The six single delayed parts lie between 0.62 and 1.0 s, inside the time of both runs, which
    // start at 0.5 and end at 1.5 and 2.5 s.
    Run(v, E::plasmWave, 11, 1, 0.5f, 0.1f, 0.0f);
    Run(v, E::plasmGlowShiningFast, 11, 1, 0.5f, 0.2f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::plasmColumn);
    v.ground = true;
    Part(v, E::plasmColumn, 3, 0.0f, 0.1f);
    Part(v, E::plasmColumnImpact, 3, 0.0f, 0.1f);
    Part(v, E::plasmColumnGlow, 3, 0.0f, 0.1f);
    Part(v, E::plasmColumnImpact, 1, 1.11f, 0.1f);
    Part(v, E::plasmColumnGlow, 2, 0.63f, 0.1f);
    Part(v, E::plasmColumnGlowBB, 1, 0.95f, 0.1f);
    Part(v, E::plasmColumnLight, 2, 0.62f, 0.1f);
    Part(v, E::plasmColumnJet, 2, 0.89f, 0.1f);
    Run(v, E::plasmColumn, 11, 1, 0.4f, 0.12f, 0.1f);
    Run(v, E::plasmColumnImpact, 11, 1, 0.15f, 0.2f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::plasmAmplifier);
    Part(v, E::plasmAmplifier, 3, 0.0f, 0.0f);
    Part(v, E::plasmCircleBlue, 3, 0.0f, 0.0f);
    Part(v, E::plasmGlowAmplifier, 1, 0.0f, 0.0f);
    Part(v, E::plasmCircleBlue, 6, 0.52f, 0.0f);
    Part(v, E::plasmGlowAmplifier, 1, 0.64f, 0.0f);
    Part(v, E::plasmShining, 5, 0.77f, 0.0f);
    Run(v, E::plasmAmplifier, 11, 2, 0.5f, 0.12f, 0.0f);
    Run(v, E::plasmCircleBlue, 11, 2, 0.25f, 0.08f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::explosionGround1);
    v.ground = true;
    Part(v, E::explFlash, 3, 0.0f, 0.05f);
    Part(v, E::explFireTails, 35, 0.0f, 0.05f);
    Part(v, E::explRocksFleeingMed, 15, 0.0f, 0.05f);
    Part(v, E::explFireTails, 8, 0.52f, 0.05f);
    Part(v, E::explRocksFleeingMed, 17, 0.49f, 0.05f);
    Part(v, E::explFireTentacles, 7, 1.08f, 0.05f);
    Part(v, E::explFlashHoriz, 3, 0.18f, -0.1f);
    Part(v, E::explDustTentacles, 10, 1.15f, 0.05f);
    Part(v, E::explDust, 10, 0.3f, 0.05f);
    Part(v, E::explDustSlow, 7, 0.17f, 0.05f);
    Part(v, E::explWaveHoriz, 3, 0.07f, -0.1f);
    // Two runs from 0.2 s on: the flash to 1.7 s, the tails to 1.2 s. The tails add up to 35 + 8 +
    // 77 = 120 particles.
    Run(v, E::explFlash, 11, 1, 0.2f, 0.15f, 0.05f);
    Run(v, E::explFireTails, 11, 7, 0.2f, 0.1f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::explosionGround2);
    v.ground = true;
    Part(v, E::explFlashFire, 3, 0.0f, 0.05f);
    Part(v, E::explFlame, 2, 0.0f, 0.05f);
    Part(v, E::explRocksFleeingSmall, 9, 0.0f, 0.05f);
    Part(v, E::explFlame, 5, 0.69f, 0.05f);
    Part(v, E::explRocksFleeingSmall, 33, 0.61f, 0.05f);
    Part(v, E::explDustSettles, 6, 0.22f, -0.1f);
    Part(v, E::explWaveHorizFire, 3, 0.19f, -0.1f);
    Part(v, E::explFlashHorizFire, 1, 0.76f, -0.1f);
    Part(v, E::explFireTailsFast, 10, 0.51f, 0.05f);
    Part(v, E::explFlameSlow, 3, 0.15f, 0.05f);
    Part(v, E::explSparks, 17, 1.0f, 0.05f);
    Run(v, E::explFlashFire, 11, 1, 0.1f, 0.1f, 0.05f);
    // Starts 0.15 s after the flash run and stays that far behind, both at 0.1 s steps, until 1.25
    // s. With 8 single delayed parts the entry needs 30 timers.
    Run(v, E::explFlame, 11, 3, 0.25f, 0.1f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::explosionGroundDirt);
    v.ground = true;
    Part(v, E::explFlashDirt, 1, 0.0f, 0.05f);
    Part(v, E::explDustFountSettles, 7, 0.0f, -0.1f);
    Part(v, E::explDustColumnSettles, 3, 0.0f, -0.1f);
    Part(v, E::explDustFountSettles, 9, 0.17f, -0.1f);
    Part(v, E::explDustColumnSettles, 3, 0.65f, -0.1f);
    Part(v, E::explFlashLight, 2, 0.14f, 0.05f);
    Part(v, E::explDustSphere, 3, 1.0f, 0.05f);
    Part(v, E::explRocksSmall, 38, 0.22f, 0.05f);
    Part(v, E::explDustCircle, 7, 0.79f, 0.05f);
    Part(v, E::explWaveHorizDust, 3, 1.03f, -0.1f);
    Run(v, E::explFlashDirt, 11, 1, 0.2f, 0.15f, 0.05f);
    Run(v, E::explDustFountSettles, 11, 5, 0.1f, 0.15f, -0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::explosion1);
    Part(v, E::explFireBall, 2, 0.0f, 0.0f);
    Part(v, E::explFlashFire2, 1, 0.0f, 0.0f);
    Part(v, E::explFlameSlowAir, 3, 0.0f, 0.0f);
    Part(v, E::explFlashFire2, 1, 0.66f, 0.0f);
    Part(v, E::explFlameSlowAir, 7, 0.88f, 0.0f);
    Part(v, E::explFireTailsAir, 14, 0.39f, 0.0f);
    Part(v, E::explFireWave, 2, 0.96f, 0.0f);
    Part(v, E::explFireSparksSmall, 21, 0.4f, 0.0f);
    Part(v, E::explFireTailsFastSphere, 1, 0.69f, 0.0f);
    // Six single delayed parts and two runs need 28 timers, so at most 35 such explosions started
    // together fit the pool of 1000 whole: 35 * 28 = 980.
    Run(v, E::explFireBall, 11, 1, 0.3f, 0.15f, 0.0f);
    Run(v, E::explFlashFire2, 11, 1, 0.2f, 0.08f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::rockRain);
    Part(v, E::rockRainCloud, 9, 0.0f, 1.0f);
    Part(v, E::rockRainBigRocks, 22, 0.0f, 0.8f);
    Part(v, E::rockRainBigRocks, 40, 0.93f, 0.8f);
    // The cloud is complete at 0.65 s, before the second rock burst at 0.93 s, with 9 + 11 * 17 =
    // 196 particles.
    Run(v, E::rockRainCloud, 11, 17, 0.15f, 0.05f, 1.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::rockFall);
    // Without the ground flag the viewer starts this rock at 0.5 + 0.6 = 1.1, close to the 1.2 of
    // the lava and ice rocks, which have the flag.
    Part(v, E::bigRockFall, 1, 0.0f, 0.6f);
  }
  {
    visEffect& v = Effect(visualEffectNames::lavaFall);
    v.ground = true;
    Part(v, E::lavaFall, 3, 0.0f, 0.05f);
    Part(v, E::lavaFountainDrop, 4, 0.0f, 0.1f);
    Part(v, E::lavaFountainDrop, 3, 0.8f, 0.1f);
    Run(v, E::lavaFall, 11, 1, 0.3f, 0.15f, 0.05f);
  }
  {
    visEffect& v = Effect(visualEffectNames::lavaFountain);
    v.ground = true;
    Part(v, E::lavaFountain, 5, 0.0f, 0.1f);
    Part(v, E::lavaFountainDrop, 7, 0.0f, 0.1f);
    Part(v, E::lavaFountainDropR, 5, 0.0f, 0.1f);
    Part(v, E::lavaFountainDrop, 7, 0.59f, 0.1f);
    Part(v, E::lavaFountainDropR, 3, 0.78f, 0.1f);
    // Ends early, at 0.15 + 10 * 0.05 = 0.65 s, so the effect closes with the 0.78 part; 5 + 44 =
    // 49 lavaFountain particles are out by then.
    Run(v, E::lavaFountain, 11, 4, 0.15f, 0.05f, 0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::lavaRockFall);
    v.ground = true;
    // The flag makes the viewer use height 0, so the offset alone, 1.2, is the height the rock
    // starts from.
    Part(v, E::lavaRockFall, 1, 0.0f, 1.2f);
  }
  {
    visEffect& v = Effect(visualEffectNames::iceRockFall);
    v.ground = true;
    Part(v, E::iceRockFall, 1, 0.0f, 1.2f);
  }
  {
    visEffect& v = Effect(visualEffectNames::icePikes);
    v.ground = true;
    Part(v, E::icePikes, 2, 0.0f, 0.05f);
    Part(v, E::iceGround, 5, 0.0f, -0.1f);
    Part(v, E::iceImpactWave, 2, 0.0f, 0.05f);
    Part(v, E::iceGround, 8, 1.16f, -0.1f);
    Part(v, E::iceImpactWave, 1, 0.75f, 0.05f);
    Part(v, E::iceLights, 1, 0.3f, 0.05f);
    // Both runs are done early, at 1.0 and 0.7 s; the last to come is the second iceGround part at
    // 1.16 s.
    Run(v, E::icePikes, 11, 1, 0.5f, 0.05f, 0.05f);
    Run(v, E::iceGround, 11, 1, 0.2f, 0.05f, -0.1f);
  }
  {
    visEffect& v = Effect(visualEffectNames::iceRain);
    v.ground = true;
    Part(v, E::iceCloud, 5, 0.0f, 1.0f);
    Part(v, E::iceCloudCold, 9, 0.0f, 1.0f);
    Part(v, E::iceRain, 28, 0.0f, 0.8f);
    Part(v, E::iceCloudCold, 11, 0.83f, 1.0f);
    Part(v, E::iceRain, 34, 0.13f, 0.8f);
    // Eleven more cloud bursts up to 1.5 s. In the viewer they appear at height 1.0, not 1.5 as
    // the clouds of fireRain, because of the ground flag.
    Run(v, E::iceCloud, 11, 3, 0.5f, 0.1f, 1.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::snowFlakes);
    v.ground = true;
    Part(v, E::snowCloud, 1, 0.0f, 1.0f);
    // Uses 1 + 125 = 126 of the 128 slots, so the run can grow by two parts at most. Its delays go
    // from 0.0 to 124 * 0.05 = 6.2 s and emit 125 * 20 = 2500 flakes. As part 0 needs no timer,
    // one showing takes 124 timers: eight started together fit the pool of 1000, and a ninth would
    // lose most of its parts.
    Run(v, E::snowFlakes, 125, 20, 0.0f, 0.05f, 1.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::lightSplash);
    Part(v, E::lightGlow, 2, 0.0f, 0.0f);
    Part(v, E::lightWave, 1, 0.0f, 0.0f);
    Part(v, E::lightBeams, 2, 0.0f, 0.0f);
    Part(v, E::lightWave, 1, 0.74f, 0.0f);
    Part(v, E::lightBeams, 1, 0.7f, 0.0f);
    Part(v, E::lightsWhite, 3, 0.82f, 0.0f);
    Run(v, E::lightGlow, 11, 1, 0.15f, 0.1f, 0.0f);
    Run(v, E::lightWave, 11, 1, 0.1f, 0.05f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::lights);
    Part(v, E::lightsWhite, 2, 0.0f, 0.0f);
    // The three runs share their delays, so every 0.06 s three pairs of particles appear, up to 39
    // * 0.06 = 2.34 s. They fill 120 slots, 121 with the first part, which leaves 7. Their first
    // parts are emitted at once, so 117 timers are needed.
    Run(v, E::lightsRedBlue, 40, 2, 0.0f, 0.06f, 0.0f);
    Run(v, E::lightsYellowOrange, 40, 2, 0.0f, 0.06f, 0.0f);
    Run(v, E::lightsTealSalt, 40, 2, 0.0f, 0.06f, 0.0f);
  }
  {
    visEffect& v = Effect(visualEffectNames::lightBeamFocused);
    Part(v, E::lightBeamsFromSky, 300, 0.0f, -0.12f);
    // The short delay puts this burst of 300 shortly after the first 300; the glow follows 0.05 s
    // later. With 3 slots and 2 timers this is a small entry in spite of its 601 particles.
    Part(v, E::lightBeamsFocused, 300, 0.05f, 0.0f);
    Part(v, E::lightGlow2, 1, 0.1f, 0.0f);
  }
  {
    // The only effect drawn at random, once per build of the catalogue: the lightnings' amounts
    // and their times around a 0.8 s beat.
    visEffect& v = Effect(visualEffectNames::lightningStorm);
    Part(v, E::stormCloudBack, 12, 0.0f, 0.5f);
    // Sixty-four parts at 0.1 s steps last to 6.3 s. Part 0 is due at once, together with the 12
    // particles above.
    Run(v, E::stormCloudBack, 64, 2, 0.0f, 0.1f, 0.5f);
    for (int i = 0; i <= 10; ++i) {
      // The amount is drawn before the delay: two statements, as arguments have no set order.
      const int amount = 1 + engine::Random::Range(0, 2);
      // Strike 0 falls between 0.05 and 0.75 s and strike 10 between 8.05 and 8.75 s, so no delay
      // is negative or under the 0.01 limit. The random shift stays below half of the 0.8 beat,
      // which keeps neighbours at least about 0.1 s apart and the strikes in order.
      const float delay = 0.8f * static_cast<float>(i) + 0.4f + engine::Random::Range(-0.35f, 0.35f);
      Part(v, E::stormLightnings, amount, delay, 0.4f);
    }
    Part(v, E::stormCloudFront, 2, 0.0f, 0.5f);
    // Completes the entry at 1 + 64 + 11 + 1 + 32 = 109 slots. The front cloud ends at 31 * 0.2 =
    // 6.2 s and the back one at 6.3 s, so strikes 8 to 10, due from 6.45 s on, come after the last
    // cloud part.
    Run(v, E::stormCloudFront, 32, 1, 0.0f, 0.2f, 0.5f);
  }
  {
    visEffect& v = Effect(visualEffectNames::starInception);
    Part(v, E::starDustInitialCloud, 1, 0.0f, 1.0f);
    Part(v, E::starInitialGlow, 1, 0.0f, 0.0f);
    Part(v, E::starDustFocusingBG, 1, 0.0f, 0.0f);
    // These 14 single delayed parts stand in no order of time; the earliest, starDustCircle1, is
    // due at 0.07 s and the latest, starDustInitialCloudMove, at 1.06 s.
    Part(v, E::starInitialGlow, 1, 0.75f, 0.0f);
    Part(v, E::starDustFocusingBG, 2, 0.83f, 0.0f);
    Part(v, E::starDustFocusing, 1, 0.69f, 0.0f);
    Part(v, E::starDustInitialCloudMove, 1, 1.06f, 1.0f);
    Part(v, E::starGlowExpl, 3, 0.18f, 0.0f);
    Part(v, E::starWaveExpl, 3, 0.9f, 0.0f);
    Part(v, E::starExplFumes, 1, 1.02f, 0.0f);
    Part(v, E::starDustOut, 1, 0.99f, 0.0f);
    Part(v, E::starMainGlow, 2, 0.43f, 0.0f);
    Part(v, E::star, 1, 0.95f, 0.0f);
    Part(v, E::starDustCircle1, 2, 0.07f, 0.0f);
    Part(v, E::starDustCircle2, 1, 0.79f, 0.0f);
    Part(v, E::starDustCircle3, 1, 0.58f, 0.0f);
    Part(v, E::starFinalGlow, 1, 0.44f, 0.0f);
    Run(v, E::starDustInitialCloud, 11, 1, 0.2f, 0.12f, 1.0f);
    // Lasts to 0.15 + 10 * 0.15 = 1.65 s, the cloud run above to 1.4 s. After that nothing is due
    // for over 7 s.
    Run(v, E::starInitialGlow, 11, 1, 0.15f, 0.15f, 0.0f);
    // The longest delay in the table, later even than the latest possible lightningStorm strike at
    // 8.75 s. Each showing holds one timer for the full 8.9 s, while its other timers are free
    // soon after 1.65 s. The same emitter fires first at 0.44 s, 0.2 lower.
    Part(v, E::starFinalGlow, 1, 8.9f, 0.2f);
  }
}

}  // namespace game
