/*
 * Checks how the effects catalogue plays and scales its effects. createEffect emits parts with
 * next to no delay straight away and puts the others into the timer pool evTimers, which update
 * counts down until they emit at their stored position. The scaling tests take an emitter's
 * settings as a baseline and compare them after a rebuild or a scaling pass. All of this works on
 * static tables, so each test begins with a fresh staticInit, in its fixture or in its own body.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/ParticleSystem.h"
#include "tests/game/effects/EffectsScene.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;
using game::visEffects;
using P = game::particleEmitterNames;
using V = game::visualEffectNames;

using tarmac::test::N;
constexpr auto Emitter = tarmac::test::EmitterOf;
constexpr auto Effect = tarmac::test::EffectOf;

class EffectTimers : public tarmac::test::EffectsScene {
 protected:
  void SetUp() override {
    EffectsScene::SetUp();
    // Comes after the base set-up, because the build needs the loaded content for its templates
    // and the empty scene for its emitter objects.
    visEffects::staticInit();
  }
  /// One frame of `dt` seconds of game time, with the catalogue's update as its owner runs it.
  void Update(float dt) {
    // The frame runs first, so that update counts the timers down by this frame's time.
    t.engine().Frame(dt);
    visEffects::update();
  }
};

TEST_F(EffectTimers, ImmediatePartsEmitAtOnceAndDelayedOnesThroughThePoolInTheirFrames) {
  const Vector3 at{3.0f, 1.0f, -2.0f};
  visEffects::createEffect(N(V::electricSplashSparklesSmoke), at);

  const struct {
    P emitter;
    int amount;
  } atOnce[] = {{P::splashBlue, 1}, {P::smokeGray, 5}, {P::sparklesFleeing, 18}, {P::sparklesFleeingFast, 30}};
  for (const auto& c : atOnce) {
    EXPECT_EQ(Emitter(c.emitter).emitCount(), 1) << N(c.emitter);
    EXPECT_EQ(Emitter(c.emitter).lastEmitAmount(), c.amount);
    EXPECT_EQ(Emitter(c.emitter).lastEmitPosition(), at);
  }
  ParticleSystem& blinking = Emitter(P::sparklesBlinking);
  EXPECT_EQ(blinking.emitCount(), 1) << "the part without delay";
  EXPECT_EQ(blinking.lastEmitAmount(), 14);
  EXPECT_EQ(visEffects::evTimers.nTimers, 4) << "delays 0.11, 0.22, 0.33 and 0.4";

  // At 0.1 s steps the parts fire on the update after which their delay has passed.
  const std::vector<int> amounts = {0, 12, 10, 9, 5};
  // A timer has to go past its delay, not just reach it: 0.11 s is passed at 0.2 s, on update 2,
  // while the part with 0.4 s waits for update 5.
  for (int update = 1; update <= 5; ++update) {
    const int before = blinking.emitCount();
    Update(0.1f);
    const int expected = amounts[static_cast<std::size_t>(update - 1)];
    if (expected == 0) {
      EXPECT_EQ(blinking.emitCount(), before) << "update " << update;
    } else {
      EXPECT_EQ(blinking.emitCount(), before + 1) << "update " << update;
      EXPECT_EQ(blinking.lastEmitAmount(), expected) << "update " << update;
      EXPECT_EQ(blinking.lastEmitPosition(), at);
    }
  }
  EXPECT_EQ(visEffects::evTimers.nTimers, 0);
  EXPECT_EQ(blinking.emittedTotal(), 14 + 12 + 10 + 9 + 5);
}

TEST_F(EffectTimers, ADelayOfAHundredthGoesThroughThePoolAndFiresOnTheUpdateThatPassesIt) {
  // The line runs between 0.009, emitted at once, and 0.01, which takes a timer and so waits for
  // an update. Steps of 0.125 and 0.25 are exact in binary: a delay of 0.25 s has exactly 0 left
  // after two steps of 0.125, which does not fire yet, and goes off on the third.
  const struct {
    float delay;
    float step;
    int firesOnUpdate;  // 0: emitted at once
  } cases[] = {{0.009f, 0.1f, 0}, {0.0f, 0.1f, 0}, {0.01f, 0.1f, 1}, {0.25f, 0.1f, 3},
               {0.25f, 0.125f, 3}, {0.5f, 0.25f, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " step " << c.step);
    // Replaces the effect's single part in the live table; init empties it first, so that the new
    // part is number 0 and the only one.
    game::visEffect& v = Effect(V::lightningBolt);
    v.init();
    v.addComponent(N(P::lightningBolt), 7, c.delay, Vector3{0.0f, 0.05f, 0.0f});
    ParticleSystem& bolt = Emitter(P::lightningBolt);
    const int before = bolt.emitCount();
    visEffects::createEffect(N(V::lightningBolt), Vector3{1.0f, 0.0f, 1.0f});
    // -1 means still waiting. The bound of 1000 updates ends the loop if the timer does not fire,
    // and the -1 then fails the comparison.
    int firedOn = bolt.emitCount() > before ? 0 : -1;
    for (int update = 1; firedOn < 0 && update <= 1000; ++update) {
      Update(c.step);
      if (bolt.emitCount() > before) firedOn = update;
    }
    EXPECT_EQ(firedOn, c.firesOnUpdate);
    EXPECT_EQ(bolt.lastEmitPosition(), (Vector3{1.0f, 0.05f, 1.0f}));
    // Each case must leave the pool empty, or a leftover timer could be taken for the next case's
    // part.
    EXPECT_EQ(visEffects::evTimers.nTimers, 0);
  }
}

TEST_F(EffectTimers, AFullPoolDropsDelayedPartsButNotImmediateOnesAndTakesNewOnesOnceTimersFire) {
  // A thousand timers fill the pool. They point at part 0 of lightningBolt and run for 1 s, longer
  // than the 0.4 s of the slowest part tried next, so no slot comes free in the meantime.
  for (int i = 0; i < 1000; ++i) visEffects::evTimers.startTimer(1.0f, N(V::lightningBolt), 0, Vector3{});
  ASSERT_EQ(visEffects::evTimers.nTimers, 1000);
  ParticleSystem& blinking = Emitter(P::sparklesBlinking);

  visEffects::createEffect(N(V::electricSplashSparklesSmoke), Vector3{});
  EXPECT_EQ(Emitter(P::splashBlue).emitCount(), 1) << "immediate parts are not affected";
  EXPECT_EQ(blinking.emitCount(), 1);
  EXPECT_EQ(visEffects::evTimers.nTimers, 1000);
  // These 0.5 s would have fired any delayed part that had found a slot.
  for (int i = 0; i < 5; ++i) Update(0.1f);
  EXPECT_EQ(blinking.emitCount(), 1) << "its four delayed parts were dropped";

  // Brings the total to 1.1 s, clear of rounding at the 1 s mark.
  for (int i = 0; i < 6; ++i) Update(0.1f);  // the thousand timers fire
  EXPECT_EQ(visEffects::evTimers.nTimers, 0);
  EXPECT_EQ(Emitter(P::lightningBolt).emitCount(), 1000);
  visEffects::createEffect(N(V::electricSplashSparklesSmoke), Vector3{});
  EXPECT_EQ(visEffects::evTimers.nTimers, 4);
}

TEST_F(EffectTimers, TimersFiringInOnePassAllEmitAlsoTheOneMovedIntoAFiredSlot) {
  game::timersStruct& pool = visEffects::evTimers;
  const int effect = N(V::electricSplashSparklesSmoke);
  pool.startTimer(0.05f, effect, 2, Vector3{1.0f, 0.0f, 0.0f});  // sparklesFleeing: fires
  pool.startTimer(0.5f, effect, 6, Vector3{2.0f, 0.0f, 0.0f});   // sparklesBlinking: waits
  pool.startTimer(0.05f, effect, 3, Vector3{3.0f, 0.0f, 0.0f});  // sparklesFleeingFast: moved into slot 0, fires

  // When slot 0 fires, the last timer takes its place, so the pass has to look at slot 0 again
  // before moving on, or that timer would miss its turn. It fires too (0.05 - 0.1 is below zero),
  // and the waiting timer ends up in slot 0. That one must be counted down just once: 0.5 - 0.1 =
  // 0.4, where 0.3 would mean twice.
  pool.tickAll(0.1f);
  EXPECT_EQ(Emitter(P::sparklesFleeing).lastEmitPosition(), (Vector3{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Emitter(P::sparklesFleeing).lastEmitAmount(), 18);
  EXPECT_EQ(Emitter(P::sparklesFleeingFast).lastEmitPosition(), (Vector3{3.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Emitter(P::sparklesFleeingFast).lastEmitAmount(), 30);
  EXPECT_EQ(Emitter(P::sparklesBlinking).emitCount(), 0);
  ASSERT_EQ(pool.nTimers, 1);
  EXPECT_EQ(pool.timers[0].vecN, 6);
  EXPECT_FLOAT_EQ(pool.timers[0].t, 0.4f) << "ticked once in the pass";
}

TEST_F(EffectTimers, EffectNumbersOutsideTheCatalogueAreRefused) {
  engine::LogCapture log;
  for (int e : {-1, 114}) {
    visEffects::createEffect(e, Vector3{});
    EXPECT_FALSE(visEffects::effectIsGround(e));
  }
  // Two numbers, each refused by two functions with one line, make four. 114 is the number of
  // effects and so the first one past the end.
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(visEffects::evTimers.nTimers, 0);
  EXPECT_TRUE(visEffects::effectIsGround(N(V::snowFlakes)));
  EXPECT_FALSE(visEffects::effectIsGround(N(V::lightningStorm)));
}

TEST_F(EffectTimers, AddComponentIgnoresEmittersOutsideTheTableAndPartsBeyondTheLastSlot) {
  game::visEffect v;
  v.init();
  v.addComponent(-1, 1, 0.0f, Vector3{});
  v.addComponent(409, 1, 0.0f, Vector3{});
  EXPECT_EQ(v.nComponents, 0);
  // 0 to 129 are all valid emitter numbers, so only the 128 slots can stop a part. The last slot
  // must still hold the 128th part afterwards: a part that comes to a full effect is ignored and
  // does not overwrite it.
  for (int i = 0; i < 130; ++i) v.addComponent(i, i + 1, 0.0f, Vector3{});
  EXPECT_EQ(v.nComponents, 128);
  EXPECT_EQ(v.veComponents[127].emitterN, 127);
  EXPECT_EQ(v.veComponents[127].amount, 128);
}

/// The scaled settings of an emitter.
struct Settings {
  float size, speed, gravity, radius, length;
  // Copies the numbers, so that a later scaling or rebuild does not move the baseline.
  static Settings Of(const ParticleSystem& ps) {
    return {ps.startSize, ps.startSpeed, ps.gravityModifier, ps.shapeRadius, ps.shapeLength};
  }
  /// Every setting non-zero, so that a scaling that skips one shows.
  bool AllSet() const { return size != 0.0f && speed != 0.0f && gravity != 0.0f && radius != 0.0f && length != 0.0f; }
  // The factor s is relative to the baseline held here; 1.0 asserts that nothing was changed.
  void ExpectScaled(const ParticleSystem& ps, float s, const char* what) const {
    EXPECT_FLOAT_EQ(ps.startSize, size * s) << what;
    EXPECT_FLOAT_EQ(ps.startSpeed, speed * s) << what;
    EXPECT_FLOAT_EQ(ps.gravityModifier, gravity * s) << what;
    EXPECT_FLOAT_EQ(ps.shapeRadius, radius * s) << what;
    EXPECT_FLOAT_EQ(ps.shapeLength, length * s) << what;
  }
};

// The tests call staticInit themselves, since the catalogue's factor has to be set before the
// build that applies it.
class EffectScaling : public tarmac::test::EffectsScene {};

TEST_F(EffectScaling, TheCatalogueFactorScalesEveryEmitterSubEmitterAndOffsetOnlyOutsideOnePercent) {
  visEffects::staticInit();
  const ParticleSystem& rock = Emitter(P::bigRockFall);
  const ParticleSystem* dust = rock.subEmitters().at(0);
  const Settings rock1 = Settings::Of(rock), dust1 = Settings::Of(*dust), glow1 = Settings::Of(Emitter(P::lightGlow));
  const float rockY = Effect(V::rockFall).veComponents[0].offset.y;
  // A setting of zero stays zero under any factor and would hide a scaling that left it out.
  ASSERT_TRUE(rock1.AllSet() && dust1.AllSet());

  // Factors of 1.005 and 0.995 are too close to 1 to be applied, while 1.01 and 0.99 already are.
  // Each build starts again from unscaled settings, so 2.0 doubles the first baseline whatever
  // factors came before it.
  const struct {
    float factor;
    float applied;
  } cases[] = {{1.005f, 1.0f}, {0.995f, 1.0f}, {1.01f, 1.01f}, {0.99f, 0.99f}, {2.0f, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    visEffects::scaleFactor = c.factor;
    visEffects::staticInit();
    // Fetched again after each build, which puts new objects into the table.
    const ParticleSystem& built = Emitter(P::bigRockFall);
    rock1.ExpectScaled(built, c.applied, "emitter");
    dust1.ExpectScaled(*built.subEmitters().at(0), c.applied, "its sub-emitter");
    glow1.ExpectScaled(Emitter(P::lightGlow), c.applied, "an emitter without sub-emitters");
    EXPECT_FLOAT_EQ(Effect(V::rockFall).veComponents[0].offset.y, rockY * c.applied);
  }
}

TEST_F(EffectScaling, AnEffectFactorScalesEachOfItsEmittersOnceAndLeavesOffsetsAndOtherEmitters) {
  visEffects::staticInit();
  const Settings blinking = Settings::Of(Emitter(P::sparklesBlinking)), splash = Settings::Of(Emitter(P::splashBlue));
  const Settings other = Settings::Of(Emitter(P::lightGlow));

  Effect(V::electricSplashSparklesSmoke).scaleFactor = 1.01f;  // not above 1.01: nothing
  visEffects::scaleAllEffects();
  blinking.ExpectScaled(Emitter(P::sparklesBlinking), 1.0f, "factor 1.01");

  // Five parts of this effect share sparklesBlinking; scaling it once per part would multiply its
  // settings by 2 five times, giving 32 instead of 2.
  Effect(V::electricSplashSparklesSmoke).scaleFactor = 2.0f;
  visEffects::scaleAllEffects();
  blinking.ExpectScaled(Emitter(P::sparklesBlinking), 2.0f, "used by five parts, scaled once");
  splash.ExpectScaled(Emitter(P::splashBlue), 2.0f, "used once");
  other.ExpectScaled(Emitter(P::lightGlow), 1.0f, "not in the effect");
  EXPECT_EQ(Effect(V::electricSplashSparklesSmoke).veComponents[0].offset, Vector3{});
  // The marks left by the pass must name the five emitters of this effect and no other.
  for (int i = 0; i < 409; ++i)
    EXPECT_EQ(visEffects::emittersToAffect[static_cast<std::size_t>(i)],
              i == N(P::splashBlue) || i == N(P::smokeGray) || i == N(P::sparklesFleeing) ||
                  i == N(P::sparklesFleeingFast) || i == N(P::sparklesBlinking))
        << i;
}

TEST_F(EffectScaling, SubEmittersAreScaledOnlyWhileTheirModuleIsOn) {
  visEffects::staticInit();
  ParticleSystem& fireworks = Emitter(P::fireworks);
  ParticleSystem& burst = *fireworks.subEmitters().at(0);
  const Settings own = Settings::Of(fireworks), sub = Settings::Of(burst);
  // With a size of zero, a scaled and an unscaled sub-emitter would look the same.
  ASSERT_NE(sub.size, 0.0f);
  fireworks.subEmittersEnabled = false;
  // Works on the live emitter in place, without a rebuild. The sub-emitter is still attached, so
  // the flag alone decides whether the factor reaches it.
  visEffects::scaleEmitter(fireworks, 3.0f);
  own.ExpectScaled(fireworks, 3.0f, "the emitter");
  sub.ExpectScaled(burst, 1.0f, "its sub-emitter, module off");
}

}  // namespace
