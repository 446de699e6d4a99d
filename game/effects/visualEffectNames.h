/*
 * Numbers the effects of the particle catalogue from 0 upwards in the order written, since no
 * enumerator sets a value of its own. Inserting, removing or moving a name therefore shifts the
 * number of those after it and breaks the match with the catalogue.
 */
#pragma once
// Written by tools/make_effects.py from its tables; change the tables there and run it again.

namespace game {

/// The effects of the particle effect catalogue, numbered as `visEffects::vEffects`.
enum class visualEffectNames : int {
  // Counting starts here at 0, so this row holds 0 to 3 and `electricExplosiveNova` below is 4.
  electricSplashSparklesSmoke, electricZapsToGround, electricExplosion, electricLightningsExplosion,
  electricExplosiveNova, electricBurningSharp, electricChargeExplosion, electricWelding,
  electricLightningStrike, electricChainLightning, lightningBolt, gooSplashGround, gooExplosion, gooFountain,
  gooFog, gooAcidSplash, gooAcidStorm, mudBoiling, mudGroundSplash, mudExplosion, mudFountain, mudWaves,
  bloodExplosion, bloodAndGutsExplosion, bloodFountain, bloodRain, bloodBoiling, bloodImpact, dustExplosion,
  dustVolumousExplosions, dustFountain, dustTornado, steamSlow, steamFast, steamCloud, smokeExplosionWithFlash,
  smokeScreen, smokeColumn, smokeFromSparkles, fireCandleSprite, fireCandle, fireTorch, fireReactiveExhaust,
  gasWelding, campFire, burningSoil, gasBurner, fireColumn, fireWelding, nuke, vacuumExplosion, siegeExplosion,
  siegeExplosionDarker, fireImpact, fireImpactBeamy, fireExplBig, fireExplMed, fireworks, fireRain,
  sparklesSplash, sparklesVolume, greenSplash, bengalFire, sparkleFountain, sparklesExplosion, flareLight,
  flareFire, flareElectricity, flareSmoke, flareSparkles, flareMagic, magicDarkCircleCreation,
  magicDarkSphereCreation, magicDarkCloudCreation, magicDarkFlies, magicDeathFlowers, magicDarkSplashGreen,
  magicDarkUndergroundEscape, magicDarkCloudFocusing, magicLightShining, magicLightOverlighting,
  magicLightColumn, magicLightBubbles, magicLightSnakes, magicLightFlies, magicLightLeaves, magicNatureLeaves,
  magicNatureGrass, magicLightFlower, waterSplash, waterRain, waterBoiling, plasmCloud, plasmExplosion,
  plasmColumn, plasmAmplifier, explosionGround1, explosionGround2, explosionGroundDirt, explosion1, rockRain,
  rockFall, lavaFall, lavaFountain, lavaRockFall, iceRockFall, icePikes, iceRain, snowFlakes, lightSplash,
  // `size` is not an effect: standing last, it takes the number of names before it, 114, while
  // `starInception` at 113 is the highest effect. It serves as a count or an exclusive upper
  // bound, so a new effect has to go before it.
  lights, lightBeamFocused, lightningStorm, starInception, size
};

}  // namespace game
