/*
 * Checks the effect catalogue's data: the numbering of emitters and effects, the template paths,
 * and the table of parts that staticInit builds. The names are tested without an engine; the other
 * tests start from an empty scene, call staticInit and read the static tables emitters and
 * vEffects. Sums over the whole table catch a lost or doubled part, while single rows and regular
 * runs pin amounts, delays and heights. The storm's lightnings are drawn at random, so they are
 * tested by range and by replaying a seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/game/effects/EffectsScene.h"

namespace {

using game::particleEmitterNames;
using game::visEffectComponent;
using game::visEffects;
using game::visualEffectNames;
using tarmac::test::EffectsScene;
using P = particleEmitterNames;
using V = visualEffectNames;

using tarmac::test::N;
constexpr auto Effect = tarmac::test::EffectOf;
// Reads the live table, so staticInit has to run first, and a later build changes what the
// reference shows. Parts count from 0, and c must stay below 128, the number of slots in an
// effect.
const visEffectComponent& PartOf(V e, int c) { return Effect(e).veComponents[static_cast<std::size_t>(c)]; }

// The size entries are one past the last number, so emitters run from 0 to 408 and effects from 0
// to 113. The rows from 209 to 214 go from Fire to Sparkles, back to Fire and to Sparkles again,
// so the folder cannot be worked out from one number range per category.
TEST(EffectNames, NumbersNamesAndTemplatePathsAtBothEndsAndWhereCategoriesInterleave) {
  EXPECT_EQ(N(P::size), 409);
  EXPECT_EQ(N(V::size), 114);
  const struct {
    P emitter;
    int number;
    const char* path;
  } emitters[] = {
      {P::smokeGray, 0, "Emitters/Electricity/smokeGray"},
      {P::lightningBolt, 40, "Emitters/Electricity/lightningBolt"},
      {P::beamsGoo, 41, "Emitters/Goo/beamsGoo"},
      {P::fireExplMedDrops, 209, "Emitters/Fire/fireExplMedDrops"},
      {P::fireworks, 210, "Emitters/Sparkles/fireworks"},
      {P::fireworksGlow, 211, "Emitters/Sparkles/fireworksGlow"},
      {P::fireCloud, 212, "Emitters/Fire/fireCloud"},
      {P::fireRain, 213, "Emitters/Fire/fireRain"},
      {P::sparklesFlash, 214, "Emitters/Sparkles/sparklesFlash"},
      {P::chainLightning, 298, "Emitters/Magic/chainLightning"},
      {P::explFlashFire2, 362, "Emitters/Explosions/explFlashFire2"},
      {P::stormLightnings, 391, "Emitters/Atmospheric/stormLightnings"},
      {P::starDustCircle3, 408, "Emitters/Atmospheric/starDustCircle3"},
  };
  for (const auto& c : emitters) {
    EXPECT_EQ(N(c.emitter), c.number) << c.path;
    EXPECT_EQ(game::particleEmitterPath(c.number), c.path);
  }
  // The numbers just outside either end give an empty path.
  EXPECT_EQ(game::particleEmitterPath(-1), "");
  EXPECT_EQ(game::particleEmitterPath(409), "");

  const std::pair<V, int> effects[] = {{V::electricSplashSparklesSmoke, 0}, {V::lightningBolt, 10},
                                       {V::gooAcidStorm, 16},           {V::burningSoil, 45},
                                       {V::magicLightFlower, 88},       {V::snowFlakes, 108},
                                       {V::lightningStorm, 112},        {V::starInception, 113}};
  for (const auto& [effect, number] : effects) EXPECT_EQ(N(effect), number);
}

// Leaves the build to each test, which can thus start a log capture or set the seed before
// staticInit runs.
class Catalogue : public EffectsScene {};

TEST_F(Catalogue, BuildsOneObjectPerTemplateAndTheWholeTableWithinItsBounds) {
  engine::LogCapture log;
  visEffects::staticInit();
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

  const auto& roots = engine::SceneManager::activeScene()->roots();
  // The scene was empty before, so its roots are exactly what the build created.
  ASSERT_EQ(roots.size(), 409u) << "one object per emitter template";
  for (int i = 0; i < 409; ++i) {
    const game::particleEmitters& e = visEffects::emitters[static_cast<std::size_t>(i)];
    ASSERT_NE(e.pGO.get(), nullptr) << i;
    ASSERT_NE(e.ps.get(), nullptr) << i;
    EXPECT_EQ(e.pGO->name(), std::string(game::particleEmitterAssetNames[static_cast<std::size_t>(i)]) + "(Clone)");
    EXPECT_EQ(&e.ps->gameObject(), e.pGO.get());
  }

  // The numbers of the effects that stand on the ground: 88 (magicLightFlower) and 108
  // (snowFlakes) are among them, 112 (lightningStorm) is not.
  const std::set<int> ground = {1,  8,  11, 13, 17, 18, 20, 21, 24, 26, 30,  31,  32,  33,  34,  37,  38, 39,
                                40, 41, 42, 43, 44, 45, 46, 47, 49, 51, 52,  62,  63,  75,  77,  79,  81, 82,
                                83, 85, 87, 88, 91, 94, 96, 97, 98, 102, 103, 104, 105, 106, 107, 108};
  int parts = 0, atOnce = 0, most = 0, mostAt = -1;
  for (int e = 0; e < 114; ++e) {
    SCOPED_TRACE(e);
    const game::visEffect& v = visEffects::vEffects[static_cast<std::size_t>(e)];
    EXPECT_EQ(v.ground, ground.count(e) == 1);
    EXPECT_EQ(v.scaleFactor, 1.0f);
    ASSERT_GE(v.nComponents, 1);
    ASSERT_LE(v.nComponents, 126);
    if (v.nComponents > most) most = v.nComponents, mostAt = e;
    int effectAtOnce = 0;
    // Goes through all 128 slots, not just the used ones: a slot from nComponents on has to hold
    // -1, so a part written there without being counted shows up.
    for (int c = 0; c < 128; ++c) {
      const visEffectComponent& p = v.veComponents[static_cast<std::size_t>(c)];
      if (c >= v.nComponents) {
        EXPECT_EQ(p.emitterN, -1) << "free slot " << c;
        continue;
      }
      EXPECT_TRUE(p.emitterN >= 0 && p.emitterN < 409) << c;
      EXPECT_TRUE(p.amount >= 1 && p.amount <= 300) << c;
      // The upper limit leaves room for the storm's last lightning, which can be drawn as late as
      // 0.8 * 10 + 0.4 + 0.35 = 8.75 s.
      EXPECT_TRUE(p.delay >= 0.0f && p.delay <= 8.9f) << c;
      // Parts are shifted in height only. These limits hold for a catalogue factor of 1.0, since
      // that factor scales the offsets too.
      EXPECT_TRUE(p.offset.x == 0.0f && p.offset.z == 0.0f && p.offset.y >= -3.0f && p.offset.y <= 1.2f) << c;
      effectAtOnce += p.delay == 0.0f;
    }
    // An effect shows something at once, except magicLightFlower, whose single part waits 0.4 s.
    EXPECT_EQ(effectAtOnce > 0, e != N(V::magicLightFlower));
    parts += v.nComponents;
    atOnce += effectAtOnce;
  }
  // Of the 3321 parts, 320 have no delay and 3001 have one. The split does not depend on the
  // random draws, because even the earliest lightning waits about 0.05 s (0.4 - 0.35).
  EXPECT_EQ(parts, 3321);
  EXPECT_EQ(atOnce, 320);
  EXPECT_EQ(most, 126);
  EXPECT_EQ(mostAt, N(V::snowFlakes));
  // Building only fills the tables; no effect is playing yet, so no timer may be running.
  EXPECT_EQ(visEffects::evTimers.nTimers, 0);
}

// One expected table entry. The slot is part of the expectation, so a part that has moved fails
// even if its values are right.
struct Row {
  V effect;
  int part;  // from 0
  P emitter;
  int amount;
  float delay;
  float y;
};

TEST_F(Catalogue, GivenRowsAndRunsAreInTheTableInOrder) {
  visEffects::staticInit();
  // A delay written as a product shows the place in a run: part 40 of gooAcidStorm is step 39 of
  // the rain, since part 1 is step 0, and so waits 0.2 + 39 * 0.05 = 2.15 s. In lightningStorm the
  // back clouds reach part 64 and the front clouds begin at part 76; the eleven slots between them
  // hold the random lightnings.
  const Row rows[] = {
      {V::electricSplashSparklesSmoke, 0, P::splashBlue, 1, 0.0f, 0.0f},
      {V::electricSplashSparklesSmoke, 1, P::smokeGray, 5, 0.0f, 0.0f},
      {V::electricSplashSparklesSmoke, 2, P::sparklesFleeing, 18, 0.0f, 0.0f},
      {V::electricSplashSparklesSmoke, 3, P::sparklesFleeingFast, 30, 0.0f, 0.0f},
      {V::electricSplashSparklesSmoke, 4, P::sparklesBlinking, 14, 0.0f, 0.0f},
      {V::electricSplashSparklesSmoke, 5, P::sparklesBlinking, 12, 0.11f, 0.0f},
      {V::electricSplashSparklesSmoke, 8, P::sparklesBlinking, 5, 0.4f, 0.0f},
      {V::electricChainLightning, 0, P::chainLightning, 3, 0.0f, 0.1f},
      {V::lightningBolt, 0, P::lightningBolt, 1, 0.0f, 0.05f},
      {V::gooAcidStorm, 0, P::acidStormCloud, 36, 0.0f, 0.5f},
      {V::gooAcidStorm, 1, P::gooAcidRain, 16, 0.2f, 0.5f},
      {V::gooAcidStorm, 40, P::gooAcidRain, 16, 0.2f + 39.0f * 0.05f, 0.5f},
      {V::sparklesExplosion, 0, P::sparklesExplosion, 100, 0.0f, 0.0f},
      {V::magicLightFlower, 0, P::magicLightFlower, 1, 0.4f, 0.05f},
      {V::rockFall, 0, P::bigRockFall, 1, 0.0f, 0.6f},
      {V::iceRockFall, 0, P::iceRockFall, 1, 0.0f, 1.2f},
      {V::lightBeamFocused, 0, P::lightBeamsFromSky, 300, 0.0f, -0.12f},
      {V::lightBeamFocused, 1, P::lightBeamsFocused, 300, 0.05f, 0.0f},
      {V::lightBeamFocused, 2, P::lightGlow2, 1, 0.1f, 0.0f},
      {V::lightningStorm, 0, P::stormCloudBack, 12, 0.0f, 0.5f},
      {V::lightningStorm, 1, P::stormCloudBack, 2, 0.0f, 0.5f},
      {V::lightningStorm, 64, P::stormCloudBack, 2, 63.0f * 0.1f, 0.5f},
      {V::lightningStorm, 76, P::stormCloudFront, 2, 0.0f, 0.5f},
      {V::lightningStorm, 108, P::stormCloudFront, 1, 31.0f * 0.2f, 0.5f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "effect " << N(r.effect) << " part " << r.part);
    const visEffectComponent& p = PartOf(r.effect, r.part);
    EXPECT_EQ(p.emitterN, N(r.emitter));
    EXPECT_EQ(p.amount, r.amount);
    EXPECT_FLOAT_EQ(p.delay, r.delay);
    EXPECT_FLOAT_EQ(p.offset.y, r.y);
  }

  // The totals catch extra parts that the rows above would not notice: the 41 of gooAcidStorm are
  // one cloud and 40 bursts of rain.
  const std::pair<V, int> sizes[] = {{V::electricSplashSparklesSmoke, 9}, {V::gooAcidStorm, 41},
                                     {V::lightBeamFocused, 3},            {V::lightningStorm, 109},
                                     {V::snowFlakes, 126},                {V::magicLightFlower, 1},
                                     {V::electricChainLightning, 1},      {V::lightningBolt, 1},
                                     {V::sparklesExplosion, 1},           {V::magicDarkFlies, 1},
                                     {V::magicDeathFlowers, 1},           {V::magicLightSnakes, 1},
                                     {V::magicLightFlies, 1},             {V::magicLightLeaves, 1},
                                     {V::rockFall, 1},                    {V::lavaRockFall, 1},
                                     {V::iceRockFall, 1}};
  for (const auto& [effect, n] : sizes) EXPECT_EQ(Effect(effect).nComponents, n) << N(effect);

  // The runs of the table: every part of the emitter in the effect, in order, with its delays.
  const struct {
    V effect;
    P emitter;
    int count, amount;
    // Part i of a run waits start + i * step seconds; the last campFireArea part of burningSoil,
    // for example, comes at 26 * 0.09 = 2.34 s.
    float start, step, y;
  } runs[] = {
      {V::gooAcidStorm, P::gooAcidRain, 40, 16, 0.2f, 0.05f, 0.5f},
      {V::fireCandleSprite, P::fireGlow, 72, 1, 0.1f, 0.05f, 0.3f},
      {V::fireCandle, P::candleFire, 100, 1, 0.0f, 0.03f, 0.1f},
      {V::fireTorch, P::fireGlow2, 16, 1, 0.15f, 0.15f, 0.37f},
      {V::fireReactiveExhaust, P::candleFireExhaust, 67, 3, 0.0f, 0.03f, 0.35f},
      {V::fireReactiveExhaust, P::fireGlow3, 20, 1, 0.0f, 0.1f, 0.15f},
      {V::fireReactiveExhaust, P::candleFireSpriteExhaust, 21, 2, 0.0f, 0.1f, 0.1f},
      {V::gasWelding, P::fireGasWeldBlue, 81, 2, 0.0f, 0.03f, 0.1f},
      {V::gasWelding, P::fireGlow4, 27, 1, 0.0f, 0.09f, 0.4f},
      {V::burningSoil, P::campFireArea, 27, 16, 0.0f, 0.09f, -0.1f},
      {V::burningSoil, P::torchFireArea, 27, 6, 0.0f, 0.09f, 0.0f},
      {V::burningSoil, P::campFireSparklesArea, 27, 16, 0.0f, 0.09f, -0.2f},
      {V::burningSoil, P::fireSmokeColumnArea, 27, 3, 0.0f, 0.09f, 0.1f},
      {V::snowFlakes, P::snowFlakes, 125, 20, 0.0f, 0.05f, 1.0f},
      {V::lights, P::lightsRedBlue, 40, 2, 0.0f, 0.06f, 0.0f},
      {V::lights, P::lightsYellowOrange, 40, 2, 0.0f, 0.06f, 0.0f},
      {V::lights, P::lightsTealSalt, 40, 2, 0.0f, 0.06f, 0.0f},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(testing::Message() << "effect " << N(r.effect) << " emitter " << N(r.emitter));
    // A part has to match in amount as well as emitter, because an effect may use the same emitter
    // outside the run. The pointers lead into the live table and keep its order.
    std::vector<const visEffectComponent*> found;
    const game::visEffect& v = Effect(r.effect);
    for (int c = 0; c < v.nComponents; ++c)
      if (v.veComponents[static_cast<std::size_t>(c)].emitterN == N(r.emitter) &&
          v.veComponents[static_cast<std::size_t>(c)].amount == r.amount)
        found.push_back(&v.veComponents[static_cast<std::size_t>(c)]);
    ASSERT_EQ(found.size(), static_cast<std::size_t>(r.count));
    for (int i = 0; i < r.count; ++i) {
      // Compared exactly, so the build has to multiply the step by the index; adding the step up
      // part by part would round differently over a long run.
      EXPECT_EQ(found[static_cast<std::size_t>(i)]->delay, r.start + static_cast<float>(i) * r.step) << i;
      EXPECT_FLOAT_EQ(found[static_cast<std::size_t>(i)]->offset.y, r.y) << i;
    }
  }
}

TEST_F(Catalogue, EachBuildDrawsTheStormsLightningsAnewAndKeepsEveryOtherEffect) {
  visEffects::staticInit();
  const auto first = visEffects::vEffects;
  // Returns the storm's eleven lightnings, slots 65 to 75, as pairs of amount and delay, and
  // checks each against its limits on the way.
  auto lightnings = [](const game::visEffect& v) {
    std::vector<std::pair<int, float>> out;
    for (int c = 65; c <= 75; ++c) {
      const visEffectComponent& p = v.veComponents[static_cast<std::size_t>(c)];
      EXPECT_EQ(p.emitterN, N(P::stormLightnings));
      EXPECT_FLOAT_EQ(p.offset.y, 0.4f);
      // The beats lie 0.8 s apart, from 0.4 to 8.4 s, and a draw moves a lightning by at most 0.35
      // s. Slot 65 thus falls in 0.05 to 0.75 s and slot 66 in 0.85 to 1.55 s: the windows do not
      // overlap, so the lightnings stay in order.
      const float beat = 0.8f * static_cast<float>(c - 65) + 0.4f;
      EXPECT_TRUE(p.amount == 1 || p.amount == 2) << c;
      // The 1e-5 absorbs float rounding at the edges of the window.
      EXPECT_TRUE(p.delay >= beat - 0.35f - 1e-5f && p.delay <= beat + 0.35f + 1e-5f) << c << ": " << p.delay;
      out.emplace_back(p.amount, p.delay);
    }
    return out;
  };
  // Read out before the second build, which draws again for the same slots.
  const auto drawnFirst = lightnings(first[static_cast<std::size_t>(N(V::lightningStorm))]);

  visEffects::staticInit();
  // 409 objects from each of the two builds: staticInit does not remove those of the build before.
  EXPECT_EQ(engine::SceneManager::activeScene()->roots().size(), 818u) << "the emitter objects are made anew";
  EXPECT_NE(lightnings(Effect(V::lightningStorm)), drawnFirst);
  for (int e = 0; e < 114; ++e) {
    if (e == N(V::lightningStorm)) continue;
    const game::visEffect& a = first[static_cast<std::size_t>(e)];
    const game::visEffect& b = visEffects::vEffects[static_cast<std::size_t>(e)];
    ASSERT_EQ(a.nComponents, b.nComponents) << e;
    for (int c = 0; c < a.nComponents; ++c) {
      const visEffectComponent& x = a.veComponents[static_cast<std::size_t>(c)];
      const visEffectComponent& y = b.veComponents[static_cast<std::size_t>(c)];
      // Exact equality is right here, since no draw goes into these effects.
      EXPECT_TRUE(x.emitterN == y.emitterN && x.amount == y.amount && x.delay == y.delay && x.offset == y.offset)
          << e << "/" << c;
    }
  }
}

// A seed gives the same storm with every compiler: each lightning draws its amount, then its delay.
TEST_F(Catalogue, TheStormsDrawsComeAmountFirstThenDelayForEachLightning) {
  // The same seed is set twice, once for the build and once to replay its draws here. The
  // sequences match only if the build draws nothing before the first lightning and exactly two
  // numbers for each one.
  engine::Random::Seed(20261231);
  visEffects::staticInit();
  engine::Random::Seed(20261231);
  for (int i = 0; i <= 10; ++i) {
    // The integer range excludes its upper bound, so the amount is 1 or 2. Separate statements fix
    // the order of the two draws, which C++ leaves open between the arguments of one call.
    const int amount = 1 + engine::Random::Range(0, 2);
    // For i = 3 the beat is 2.8 s, and the delay falls between 2.45 and 3.15 s.
    const float delay = 0.8f * static_cast<float>(i) + 0.4f + engine::Random::Range(-0.35f, 0.35f);
    const visEffectComponent& p = PartOf(V::lightningStorm, 65 + i);
    EXPECT_EQ(p.amount, amount) << i;
    EXPECT_EQ(p.delay, delay) << i;
  }
}

}  // namespace
