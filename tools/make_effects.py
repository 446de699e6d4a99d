#!/usr/bin/env python3
"""Writes the particle effect catalogue's data: the 409 emitter templates
content/resources/Emitters/<category>/<name>.json, the two name enumerations
game/effects/particleEmitterNames.h and game/effects/visualEffectNames.h, and the effect table
game/effects/visEffectsTables.cpp (visEffects::initVisEffects).

The emitter names and categories, the effect names, the ground list and the runs and rows
marked FIXED below are the catalogue's given contents. The other effects are composed here
from emitters of their own theme; the composition is deterministic and is balanced so that the
whole table keeps its bounds: 3321 parts, 320 of them emitted at once, 1 to 126 parts per
effect (126 only in snowFlakes), amounts 1 to 300, delays 0 to 8.9 s, offsets (0, y, 0) with y
from -3.0 to 1.2.

Run from the repository root after changing a table, and commit the output:
    python3 tools/make_effects.py
"""
import json
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

TOTAL_PARTS = 3321
TOTAL_AT_ONCE = 320
MAX_PARTS = 126
MAX_DELAY = 8.9

# Emitter names by category, in emitter number order. Fire and Sparkles interleave: emitters
# 210 and 211 are sparkles, 212 and 213 fire.
EMITTERS = [
    ("Electricity", "smokeGray sparklesBlinking splashBlue sparklesFleeing sparklesFleeing2 sparklesFleeing3 "
     "sparklesFleeingFast electroMist electroMist2 electroMist3 splashBlueHorizontal splashBlueHorizontal2 "
     "zapsToGround sparklesFleeingCircle electroSparklesFleeing electroSplashBlue electroSplashBlueBeamy "
     "splashBlueCircle splashBlueMist beamsBlue beamsBlue2 lightnings lightnings2 lightningsFromCenter "
     "electroSplashBlueBigger electricEnergyWaves electricEnergyWaves2 electricEnergyWavesH splashBlueGlow "
     "splashBlueGlow2 splashBlueGlow3 splashBlueGlow4 splashBlueGlow5 nova beamsCircle zapsFromCenter "
     "electroSplashBlueMedium smokeGraySmallToBig zapToGround lightningsFromCenterSmall lightningBolt"),
    ("Goo", "beamsGoo gooDropsFleeing gooDropsFleeingBigger gooDropsFleeingBigger2 gooDropsFleeingBigger3 "
     "gooGasExpansion gooGasExpansion2 gooGasExpansion3 gooDropsFleeingLonger gooDropsFleeingLonger2 "
     "gooDropsFleeingLonger3 gooDropsFleeingLonger4 gooDropsFleeingSlower gooDropsFleeingSlower2 gooGasCloud "
     "gooGasCloud2 beamsGooBrighter gooGasExpansionBrighter gooDropsFleeingBrighter gooFountain gooBeamsFountain "
     "gooFog gooFog2 gooSplash gooDropsFleeingYellow acidStormCloud gooAcidRain"),
    ("Mud", "mudFountain mudFountainSplashes mudMist mudSquirts mudGroundSplash mudFountainSplash mudSquirtsPoint "
     "mudSplashSoft mudBurst mudBurst360 flareSplash mudSquirts360 mudGasExpansion mudDropsFleeingLonger "
     "mudGasExpansionBig mudFountainVertical mudWaveHorizontal mudBeamyWaves mudBubbles mudGas"),
    ("Blood", "bloodSplash bloodFog bloodWave bloodDropsFleeingLonger bloodDropsFleeing bloodBurst360 bloodGuts "
     "bloodWaveSmaller bloodFountainVertical bloodFountainGas bloodBeams bloodStormClouds bloodRain bloodSquirts "
     "bloodBubbles bloodSquirtsBigger bloodFogClouds bloodDropsFleeingCircle bloodBurstCircle bloodSprayThick "
     "bloodDrops bloodSprayFog"),
    ("Dust", "dustWave dustCloud dustWaveSmallerInVolume dustCloudsVolumous dustEruption dustGasFountain "
     "dustPreEruption dustCloudSlower dustEruptionFinalization dustVortex dustJet dustCloudSlowerRotating"),
    ("Steam", "steamColumnDispl steamColumnSlow steamColumnDisplVert steamColumn steamColumnDisplSlow "
     "steamColumnSlower"),
    ("Smoke", "flareSplashRedder smokeExpanding flareWave smokeExpandingCenter smokeCloudBig smokeCircleWaves "
     "smokeSparkles smokeCloudBigRound smokeColumnBigRound smokeColumnBig sparklesFleeingOrange"),
    ("Fire", "fireGlow fireGlow2 fireGlow3 fireGlow4 fireGlow5 fireGlowHoriz fireGlowHoriz2 fireGlowHoriz3 "
     "candleFireSprite candleFire fireCandleGlow torchFire fireSmokeColumn candleFireSpriteExhaust "
     "candleFireExhaust fireGasWeldBlue coalUnderCampFire campFire campFireSparkles campFireSmoke campFireArea "
     "coalArea torchFireArea fireSmokeColumnArea campFireSparklesArea candleFireSpriteBlue coalStick "
     "campFireStick beamsWeldingThin fireWeldingSparkles fireWeldingFlare fireWeldingGlow fireWeldingDrops "
     "fireWeldSmoke nukeInitialBall nukeBallAdd nukeBallSecond nukeBallThird nukeBall4 nukeGlow nukeSmokeColumn "
     "nukeWaveHorizontal nukeCoalArea vacuumGas vacuumGasIgnition vacuumImplosionFlash vacuumGasLateBurning "
     "siegeExplosionTails siegeExplosion siegeGlow siegeLateBurning siegeGlowVolumous siegeSmoke "
     "siegeDarkerSmoke siegeDarkerBall siegeDarkerGlow siegeDarkerTails fireImpactBall fireExplBeams "
     "fireImpactBeamyBall fireImpactBeamySmoke fireExplBigSmoke fireExplBigWave fireExplBigFlame "
     "fireExplBigSleeves fireExplBigBall fireExplMedFlameUp fireExplMedFlameMid fireExplMedSparkles "
     "fireExplMedBall fireExplMedDrops"),
    ("Sparkles", "fireworks fireworksGlow"),
    ("Fire", "fireCloud fireRain"),
    ("Sparkles", "sparklesFlash sparklesFlashGlow sparklesFlashBeams sparklesVolumeSplashes sparklesVolumeSparkels "
     "sparklesVolumeGlows greeenSplashBeams greenSplashWave greenSplash greenFireworks bengalFireStick "
     "bengalFireBeamsThin bengalFireGlow bengalFireSparkles bengalFireSparklesTaily bengalFireStickDone "
     "sparkleFountain sparklesExplosion"),
    ("Flare", "flareLight flareLightGlow flareFire flareFireGlow flareElectricity flareZapGlow flareSmoke "
     "flareSmokeGlow flareSparkles flareSparklesGlow flareMagic flareMagicGlow"),
    ("Magic", "magicDarkCircleSmoke magicDarkVerticalSmoke magicDarkFlame magicDarkFlameVertical magicDarkRedWaves "
     "magicDarkSphereBlack magicDarkSphereSmoke magicDarkSphereBright magicDarkFlareHoriz magicDarkFlareVert "
     "magicDarkGlow magicDarkBlackSpot magicDarkBlackCloudGrow magicDarkBlackCloudBurst magicDarkRedWavesIn "
     "magicDarkGlowSlow magicDarkRedSpotsIn magicDarkGlowWhite magicDarkFlies magicDeathFlowers "
     "magicDarkSplashGreen magicDarkAsh magicDarkGreenGlow magicDarkAshFront magicDarkUndergroundLight "
     "magicDarkUndergroundGlow magicDarkUndergroundEscape magicDarkCloudFocusing magicDarkGlowFocusing "
     "magicDarkEnergyOut magicDarkPikes magicDarkEnergyWaveOut magicDarkGlowBigger magicLight magicLightGlow "
     "magicLightBlinksBlue magicLightBlinksRed magicLightGlowBillboard magicLightTall magicLightTallThin "
     "magicLightGlowColumn magicLightTallLines mudBubblesOrange mudBubblesGreen mudBubblesPurple "
     "magicLightSnakes magicLightGlowBubbles magicLightFlies magicLightLeaves magicNatureLeaves "
     "magicNatureGrass magicLightGreen magicLightBlinksGreeen magicLightFlower chainLightning"),
    ("Water", "waterDropsDispl waterDropsColor waterDropsSplashes waterDropsMist waterShowerDispl waterShowerDrops "
     "waterRainCloud boilingDrops boilingSteam boilingDispl waterWaves"),
    ("Plasm", "plasmShining plasmGlowShining plasmGlowShiningFast plasmWave plasmWaveOuter plasmWaves "
     "plasmShiningOutside plasmShiningOutSlow plasmColumn plasmColumnImpact plasmColumnGlow plasmColumnGlowBB "
     "plasmColumnLight plasmAmplifier plasmCircleBlue plasmColumnJet plasmGlowAmplifier plasmWaveSplash "
     "plasmWavesSplash plasmCloud"),
    ("Explosions", "explRocksFleeingMed explFireTails explFireTentacles explFlash explFlashHoriz explDustTentacles "
     "explDust explDustSlow explWaveHoriz explRocksFleeingSmall explDustSettles explFlame explWaveHorizFire "
     "explFlashHorizFire explFireTailsFast explFlashFire explFlameSlow explSparks explDustFountSettles "
     "explDustColumnSettles explFlashLight explFlashDirt explDustSphere explRocksSmall explDustCircle "
     "explWaveHorizDust explFlameSlowAir explFireTailsAir explFireBall explFireWave explFireSparksSmall "
     "explFireTailsFastSphere explFlashFire2"),
    ("Rocks", "rockRainCloud rockRainBigRocks bigRockFall"),
    ("Lava", "lavaFall lavaFountain lavaFountainDrop lavaFountainDropR lavaRockFall"),
    ("Ice", "iceRockFall iceLights icePikes iceGround iceImpactWave iceRain iceCloud iceCloudCold snowFlakes "
     "snowCloud"),
    ("Light", "lightGlow lightWave lightBeams lightsWhite lightsRedBlue lightsTealSalt lightsYellowOrange "
     "lightBeamsFocused lightBeamsFromSky lightGlow2"),
    ("Atmospheric", "stormLightnings stormCloudFront stormCloudBack starDustInitialCloud starDustFocusingBG "
     "starDustFocusing starInitialGlow starGlowExpl starWaveExpl starExplFumes starDustInitialCloudMove "
     "starDustOut starMainGlow star starFinalGlow starDustCircle1 starDustCircle2 starDustCircle3"),
]

EMITTER_LIST = [(cat, name) for cat, names in EMITTERS for name in names.split()]
EMITTER_NUMBER = {name: i for i, (_, name) in enumerate(EMITTER_LIST)}

EFFECTS = (
    "electricSplashSparklesSmoke electricZapsToGround electricExplosion electricLightningsExplosion "
    "electricExplosiveNova electricBurningSharp electricChargeExplosion electricWelding electricLightningStrike "
    "electricChainLightning lightningBolt gooSplashGround gooExplosion gooFountain gooFog gooAcidSplash "
    "gooAcidStorm mudBoiling mudGroundSplash mudExplosion mudFountain mudWaves bloodExplosion "
    "bloodAndGutsExplosion bloodFountain bloodRain bloodBoiling bloodImpact dustExplosion dustVolumousExplosions "
    "dustFountain dustTornado steamSlow steamFast steamCloud smokeExplosionWithFlash smokeScreen smokeColumn "
    "smokeFromSparkles fireCandleSprite fireCandle fireTorch fireReactiveExhaust gasWelding campFire burningSoil "
    "gasBurner fireColumn fireWelding nuke vacuumExplosion siegeExplosion siegeExplosionDarker fireImpact "
    "fireImpactBeamy fireExplBig fireExplMed fireworks fireRain sparklesSplash sparklesVolume greenSplash "
    "bengalFire sparkleFountain sparklesExplosion flareLight flareFire flareElectricity flareSmoke flareSparkles "
    "flareMagic magicDarkCircleCreation magicDarkSphereCreation magicDarkCloudCreation magicDarkFlies "
    "magicDeathFlowers magicDarkSplashGreen magicDarkUndergroundEscape magicDarkCloudFocusing magicLightShining "
    "magicLightOverlighting magicLightColumn magicLightBubbles magicLightSnakes magicLightFlies magicLightLeaves "
    "magicNatureLeaves magicNatureGrass magicLightFlower waterSplash waterRain waterBoiling plasmCloud "
    "plasmExplosion plasmColumn plasmAmplifier explosionGround1 explosionGround2 explosionGroundDirt explosion1 "
    "rockRain rockFall lavaFall lavaFountain lavaRockFall iceRockFall icePikes iceRain snowFlakes lightSplash "
    "lights lightBeamFocused lightningStorm starInception").split()
EFFECT_NUMBER = {name: i for i, name in enumerate(EFFECTS)}

GROUND = {1, 8, 11, 13, 17, 18, 20, 21, 24, 26, 30, 31, 32, 33, 34, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
          49, 51, 52, 62, 63, 75, 77, 79, 81, 82, 83, 85, 87, 88, 91, 94, 96, 97, 98, 102, 103, 104, 105, 106,
          107, 108}

# A part: ("part", emitter, amount, delay, y). A run: ("run", emitter, count, amount, start, step, y).
# lightningStorm is written by hand in C++ (it draws random values); here it only counts.


def part(emitter, amount, delay, y=0.0):
    return ("part", emitter, amount, delay, y)


def run(emitter, count, amount, start, step, y=0.0):
    return ("run", emitter, count, amount, start, step, y)


# FIXED: the effects whose parts are given.
FIXED = {
    "electricSplashSparklesSmoke": [
        part("splashBlue", 1, 0.0), part("smokeGray", 5, 0.0), part("sparklesFleeing", 18, 0.0),
        part("sparklesFleeingFast", 30, 0.0), part("sparklesBlinking", 14, 0.0), part("sparklesBlinking", 12, 0.11),
        part("sparklesBlinking", 10, 0.22), part("sparklesBlinking", 9, 0.33), part("sparklesBlinking", 5, 0.4)],
    "electricChainLightning": [part("chainLightning", 3, 0.0, 0.1)],
    "lightningBolt": [part("lightningBolt", 1, 0.0, 0.05)],
    "gooAcidStorm": [part("acidStormCloud", 36, 0.0, 0.5), run("gooAcidRain", 40, 16, 0.2, 0.05, 0.5)],
    "sparklesExplosion": [part("sparklesExplosion", 100, 0.0)],
    "magicDarkFlies": [part("magicDarkFlies", 20, 0.0)],
    "magicDeathFlowers": [part("magicDeathFlowers", 7, 0.0)],
    "magicLightSnakes": [part("magicLightSnakes", 12, 0.0, 0.1)],
    "magicLightFlies": [part("magicLightFlies", 50, 0.0)],
    "magicLightLeaves": [part("magicLightLeaves", 8, 0.0)],
    "magicLightFlower": [part("magicLightFlower", 1, 0.4, 0.05)],
    "rockFall": [part("bigRockFall", 1, 0.0, 0.6)],
    "lavaRockFall": [part("lavaRockFall", 1, 0.0, 1.2)],
    "iceRockFall": [part("iceRockFall", 1, 0.0, 1.2)],
    "lightBeamFocused": [part("lightBeamsFromSky", 300, 0.0, -0.12), part("lightBeamsFocused", 300, 0.05),
                         part("lightGlow2", 1, 0.1)],
    # FIXED run, and the cloud that sits over the falling flakes.
    "snowFlakes": [part("snowCloud", 1, 0.0, 1.0), run("snowFlakes", 125, 20, 0.0, 0.05, 1.0)],
    # FIXED runs, each with the parts that light the effect at once.
    "fireCandleSprite": [part("candleFireSprite", 1, 0.0, 0.3), run("fireGlow", 72, 1, 0.1, 0.05, 0.3)],
    "fireCandle": [part("fireCandleGlow", 1, 0.0, 0.35), run("fireCandleGlow", 10, 1, 0.2, 0.3, 0.35),
                   run("candleFire", 100, 1, 0.0, 0.03, 0.1)],
    "fireTorch": [part("torchFire", 5, 0.0), part("fireSmokeColumn", 2, 0.3, 0.5),
                  run("fireGlow2", 16, 1, 0.15, 0.15, 0.37)],
    "fireReactiveExhaust": [part("fireGlowHoriz", 1, 0.0, 0.05), run("candleFireExhaust", 67, 3, 0.0, 0.03, 0.35),
                            run("fireGlow3", 20, 1, 0.0, 0.1, 0.15),
                            run("candleFireSpriteExhaust", 21, 2, 0.0, 0.1, 0.1)],
    "gasWelding": [part("fireGlowHoriz2", 1, 0.0, 0.05), run("fireGasWeldBlue", 81, 2, 0.0, 0.03, 0.1),
                   run("fireGlow4", 27, 1, 0.0, 0.09, 0.4)],
    "burningSoil": [part("coalArea", 20, 0.0, -0.1), run("campFireArea", 27, 16, 0.0, 0.09, -0.1),
                    run("torchFireArea", 27, 6, 0.0, 0.09, 0.0), run("campFireSparklesArea", 27, 16, 0.0, 0.09, -0.2),
                    run("fireSmokeColumnArea", 27, 3, 0.0, 0.09, 0.1)],
    "lights": [part("lightsWhite", 2, 0.0), run("lightsRedBlue", 40, 2, 0.0, 0.06, 0.0),
               run("lightsYellowOrange", 40, 2, 0.0, 0.06, 0.0), run("lightsTealSalt", 40, 2, 0.0, 0.06, 0.0)],
}

# lightningStorm: 109 parts, four of them at once (its first cloud parts and the runs' first parts).
LIGHTNING_STORM_PARTS = 1 + 64 + 11 + 1 + 32
LIGHTNING_STORM_AT_ONCE = 4

# The emitters each composed effect is made of, in the order they appear.
POOLS = {
    "electricZapsToGround": "zapsToGround zapToGround splashBlueCircle electroMist sparklesFleeingCircle smokeGray",
    "electricExplosion": "electroSplashBlue electroSplashBlueBigger sparklesFleeing2 electroMist2 "
                         "smokeGraySmallToBig splashBlueGlow",
    "electricLightningsExplosion": "lightnings lightnings2 lightningsFromCenter electroSplashBlueBeamy "
                                   "splashBlueGlow2 sparklesFleeing3",
    "electricExplosiveNova": "nova electricEnergyWaves electricEnergyWaves2 splashBlueGlow3 beamsCircle "
                             "electroSparklesFleeing",
    "electricBurningSharp": "beamsBlue beamsBlue2 splashBlueHorizontal splashBlueHorizontal2 splashBlueMist "
                            "electroMist3",
    "electricChargeExplosion": "zapsFromCenter lightningsFromCenterSmall electricEnergyWavesH splashBlueGlow4 "
                               "electroSplashBlueMedium sparklesFleeingCircle",
    "electricWelding": "splashBlueGlow5 sparklesFleeingFast electroSparklesFleeing splashBlue smokeGray",
    "electricLightningStrike": "lightningBolt zapToGround electroSplashBlueBigger splashBlueCircle "
                               "smokeGraySmallToBig electricEnergyWavesH",
    "gooSplashGround": "gooSplash gooDropsFleeing gooGasExpansion gooDropsFleeingSlower gooFog",
    "gooExplosion": "gooGasExpansion2 gooDropsFleeingBigger gooGasExpansion3 gooDropsFleeingBigger2 "
                    "gooDropsFleeingBigger3 beamsGoo gooGasCloud",
    "gooFountain": "gooFountain gooBeamsFountain gooDropsFleeingLonger gooDropsFleeingLonger2 gooGasCloud2",
    "gooFog": "gooFog gooFog2 gooGasCloud gooDropsFleeingSlower2",
    "gooAcidSplash": "beamsGooBrighter gooGasExpansionBrighter gooDropsFleeingBrighter gooDropsFleeingYellow "
                     "gooDropsFleeingLonger3 gooDropsFleeingLonger4",
    "mudBoiling": "mudBubbles mudGas mudMist mudSplashSoft",
    "mudGroundSplash": "mudGroundSplash mudSquirts mudSquirtsPoint mudSplashSoft flareSplash",
    "mudExplosion": "mudBurst mudBurst360 mudSquirts360 mudGasExpansion mudGasExpansionBig mudDropsFleeingLonger",
    "mudFountain": "mudFountain mudFountainSplashes mudFountainSplash mudFountainVertical mudMist",
    "mudWaves": "mudWaveHorizontal mudBeamyWaves mudSplashSoft mudGas",
    "bloodExplosion": "bloodSplash bloodBurst360 bloodDropsFleeing bloodFog bloodWave bloodBurstCircle",
    "bloodAndGutsExplosion": "bloodGuts bloodBurst360 bloodDropsFleeingLonger bloodSprayThick bloodWaveSmaller "
                             "bloodFogClouds",
    "bloodFountain": "bloodFountainVertical bloodFountainGas bloodSquirts bloodSquirtsBigger bloodDrops",
    "bloodRain": "bloodStormClouds bloodRain bloodFogClouds bloodDrops",
    "bloodBoiling": "bloodBubbles bloodSprayFog bloodFog bloodDropsFleeingCircle",
    "bloodImpact": "bloodSplash bloodBeams bloodSprayThick bloodDropsFleeingCircle bloodWaveSmaller",
    "dustExplosion": "dustWave dustCloud dustEruption dustCloudSlower",
    "dustVolumousExplosions": "dustCloudsVolumous dustWaveSmallerInVolume dustPreEruption dustEruption "
                              "dustEruptionFinalization",
    "dustFountain": "dustGasFountain dustJet dustCloud dustCloudSlower",
    "dustTornado": "dustVortex dustCloudSlowerRotating dustJet dustWave",
    "steamSlow": "steamColumnSlow steamColumnDisplSlow steamColumnSlower",
    "steamFast": "steamColumn steamColumnDispl steamColumnDisplVert",
    "steamCloud": "steamColumnDispl steamColumnSlower steamColumnDisplSlow steamColumn",
    "smokeExplosionWithFlash": "flareSplashRedder flareWave smokeExpanding smokeExpandingCenter "
                               "sparklesFleeingOrange",
    "smokeScreen": "smokeCloudBig smokeCloudBigRound smokeCircleWaves smokeExpanding",
    "smokeColumn": "smokeColumnBig smokeColumnBigRound smokeCloudBig",
    "smokeFromSparkles": "smokeSparkles sparklesFleeingOrange smokeCircleWaves",
    "campFire": "coalUnderCampFire campFire campFireSparkles campFireSmoke fireGlow5 coalStick campFireStick",
    "gasBurner": "fireGasWeldBlue candleFireSpriteBlue fireGlowHoriz fireGlowHoriz2",
    "fireColumn": "fireSmokeColumn fireSmokeColumnArea torchFire fireGlowHoriz3 fireGlow5",
    "fireWelding": "beamsWeldingThin fireWeldingSparkles fireWeldingFlare fireWeldingGlow fireWeldingDrops "
                   "fireWeldSmoke",
    "nuke": "nukeInitialBall nukeGlow nukeBallAdd nukeBallSecond nukeBallThird nukeBall4 nukeSmokeColumn "
            "nukeWaveHorizontal nukeCoalArea",
    "vacuumExplosion": "vacuumGas vacuumGasIgnition vacuumImplosionFlash vacuumGasLateBurning",
    "siegeExplosion": "siegeExplosion siegeGlow siegeExplosionTails siegeLateBurning siegeGlowVolumous siegeSmoke",
    "siegeExplosionDarker": "siegeDarkerBall siegeDarkerGlow siegeDarkerSmoke siegeDarkerTails siegeLateBurning",
    "fireImpact": "fireImpactBall fireExplBeams fireGlow2 fireExplMedSparkles",
    "fireImpactBeamy": "fireImpactBeamyBall fireImpactBeamySmoke fireExplBeams fireGlow3",
    "fireExplBig": "fireExplBigBall fireExplBigFlame fireExplBigWave fireExplBigSleeves fireExplBigSmoke",
    "fireExplMed": "fireExplMedBall fireExplMedFlameUp fireExplMedFlameMid fireExplMedSparkles fireExplMedDrops",
    "fireworks": "fireworks fireworksGlow sparklesFlash",
    "fireRain": "fireCloud fireRain fireGlow",
    "sparklesSplash": "sparklesFlash sparklesFlashGlow sparklesFlashBeams",
    "sparklesVolume": "sparklesVolumeSplashes sparklesVolumeSparkels sparklesVolumeGlows",
    "greenSplash": "greenSplash greeenSplashBeams greenSplashWave greenFireworks",
    "bengalFire": "bengalFireStick bengalFireGlow bengalFireBeamsThin bengalFireSparkles bengalFireSparklesTaily "
                  "bengalFireStickDone",
    "sparkleFountain": "sparkleFountain sparklesVolumeSparkels sparklesFlashGlow",
    "flareLight": "flareLight flareLightGlow",
    "flareFire": "flareFire flareFireGlow",
    "flareElectricity": "flareElectricity flareZapGlow",
    "flareSmoke": "flareSmoke flareSmokeGlow",
    "flareSparkles": "flareSparkles flareSparklesGlow",
    "flareMagic": "flareMagic flareMagicGlow",
    "magicDarkCircleCreation": "magicDarkCircleSmoke magicDarkGlow magicDarkVerticalSmoke magicDarkFlame "
                               "magicDarkFlameVertical magicDarkRedWaves",
    "magicDarkSphereCreation": "magicDarkSphereBlack magicDarkSphereSmoke magicDarkSphereBright "
                               "magicDarkFlareHoriz magicDarkFlareVert magicDarkRedWavesIn",
    "magicDarkCloudCreation": "magicDarkBlackSpot magicDarkBlackCloudGrow magicDarkGlowSlow "
                              "magicDarkBlackCloudBurst magicDarkRedSpotsIn magicDarkGlowWhite",
    "magicDarkSplashGreen": "magicDarkSplashGreen magicDarkGreenGlow magicDarkAsh magicDarkAshFront",
    "magicDarkUndergroundEscape": "magicDarkUndergroundLight magicDarkUndergroundGlow magicDarkUndergroundEscape",
    "magicDarkCloudFocusing": "magicDarkCloudFocusing magicDarkGlowFocusing magicDarkEnergyOut magicDarkPikes "
                              "magicDarkEnergyWaveOut magicDarkGlowBigger",
    "magicLightShining": "magicLight magicLightGlow magicLightBlinksBlue magicLightBlinksRed "
                         "magicLightGlowBillboard",
    "magicLightOverlighting": "magicLightGlowBillboard magicLightGlow magicLight magicLightBlinksBlue",
    "magicLightColumn": "magicLightTall magicLightGlowColumn magicLightTallThin magicLightTallLines",
    "magicLightBubbles": "magicLightGlowBubbles mudBubblesOrange mudBubblesGreen mudBubblesPurple",
    "magicNatureLeaves": "magicNatureLeaves magicLightGreen magicLightBlinksGreeen",
    "magicNatureGrass": "magicNatureGrass magicLightGreen magicLightBlinksGreeen",
    "waterSplash": "waterDropsSplashes waterDropsDispl waterDropsColor waterDropsMist",
    "waterRain": "waterRainCloud waterShowerDispl waterShowerDrops waterWaves",
    "waterBoiling": "boilingDrops boilingSteam boilingDispl waterWaves",
    "plasmCloud": "plasmCloud plasmShining plasmGlowShining plasmShiningOutSlow",
    "plasmExplosion": "plasmWave plasmGlowShiningFast plasmWaveOuter plasmWaves plasmShiningOutside "
                      "plasmWaveSplash plasmWavesSplash",
    "plasmColumn": "plasmColumn plasmColumnImpact plasmColumnGlow plasmColumnGlowBB plasmColumnLight plasmColumnJet",
    "plasmAmplifier": "plasmAmplifier plasmCircleBlue plasmGlowAmplifier plasmShining",
    "explosionGround1": "explFlash explFireTails explRocksFleeingMed explFireTentacles explFlashHoriz "
                        "explDustTentacles explDust explDustSlow explWaveHoriz",
    "explosionGround2": "explFlashFire explFlame explRocksFleeingSmall explDustSettles explWaveHorizFire "
                        "explFlashHorizFire explFireTailsFast explFlameSlow explSparks",
    "explosionGroundDirt": "explFlashDirt explDustFountSettles explDustColumnSettles explFlashLight "
                           "explDustSphere explRocksSmall explDustCircle explWaveHorizDust",
    "explosion1": "explFireBall explFlashFire2 explFlameSlowAir explFireTailsAir explFireWave "
                  "explFireSparksSmall explFireTailsFastSphere",
    "rockRain": "rockRainCloud rockRainBigRocks",
    "lavaFall": "lavaFall lavaFountainDrop",
    "lavaFountain": "lavaFountain lavaFountainDrop lavaFountainDropR",
    "icePikes": "icePikes iceGround iceImpactWave iceLights",
    "iceRain": "iceCloud iceCloudCold iceRain",
    "lightSplash": "lightGlow lightWave lightBeams lightsWhite",
    "starInception": "starDustInitialCloud starInitialGlow starDustFocusingBG starDustFocusing "
                     "starDustInitialCloudMove starGlowExpl starWaveExpl starExplFumes starDustOut starMainGlow "
                     "star starDustCircle1 starDustCircle2 starDustCircle3 starFinalGlow",
}

# Parts a composed effect keeps besides its composition (shown at the extremes of its bounds).
EXTRA = {
    # The escape rises from deep under the ground.
    "magicDarkUndergroundEscape": [part("magicDarkUndergroundEscape", 4, 0.6, -3.0)],
    # The last glow of the star fades in at the end of its life.
    "starInception": [part("starFinalGlow", 1, MAX_DELAY, 0.2)],
}


def has(name, *words):
    low = name.lower()
    return any(w.lower() in low for w in words)


def amount_for(name, rng):
    if has(name, "Glow", "Flash", "Ball", "nova", "Bolt", "Spot", "Sphere", "Wave", "Light", "star", "Pikes",
           "Column", "Stick", "Fall", "Impact", "Beamy"):
        return rng.randint(1, 3)
    if has(name, "Sparkles", "Sparkels", "Drops", "Rain", "Squirts", "Sparks", "Rocks", "Flies", "Bubbles",
           "Splashes", "Leaves", "Grass", "Ash", "Tails"):
        return rng.randint(8, 40)
    if has(name, "Smoke", "Cloud", "Fog", "Mist", "Gas", "Dust", "Steam", "Fumes"):
        return rng.randint(3, 12)
    return rng.randint(2, 8)


def offset_for(name, ground):
    if has(name, "Underground"):
        return -0.5
    if has(name, "Cloud", "Storm") and not has(name, "Expl", "Burst"):
        return 1.0
    if has(name, "Rain", "Shower"):
        return 0.8
    if has(name, "Area", "Coal", "Ground", "Horiz", "Settles"):
        return -0.1 if ground else 0.0
    if has(name, "Column", "Tall", "Fountain", "Jet"):
        return 0.1
    return 0.05 if ground else 0.0


def round2(x):
    return round(x + 1e-9, 2)


def compose(effect, pool, rng):
    """The composed effect as parts at once, follow-ups and runs (their counts balanced later)."""
    ground = EFFECT_NUMBER[effect] in GROUND
    names = pool.split()
    at_once = [[n, amount_for(n, rng), offset_for(n, ground)] for n in names]
    follow = []
    for n in names[1:]:
        follow.append(part(n, amount_for(n, rng), round2(rng.uniform(0.05, 1.2)), offset_for(n, ground)))
    runs = []
    for n in (names[:2] if len(names) >= 4 else names[:1]):
        start = round2(rng.choice([0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5]))
        step = rng.choice([0.05, 0.08, 0.1, 0.12, 0.15, 0.2])
        runs.append([n, 10, max(1, amount_for(n, rng) // 2), start, step, offset_for(n, ground)])
    return {"at_once": at_once, "n_at_once": min(len(names), 3), "follow": follow, "runs": runs}


def count(parts):
    total = at_once = 0
    for p in parts:
        if p[0] == "part":
            total += 1
            at_once += p[3] < 0.01
        else:
            total += p[2]
            at_once += p[4] < 0.01
    return total, at_once


def composed_parts(c):
    parts = []
    for i in range(c["n_at_once"]):
        n, a, y = c["at_once"][i % len(c["at_once"])]
        parts.append(part(n, a if i < len(c["at_once"]) else max(1, a // 2), 0.0, y))
    parts += c["follow"]
    parts += [run(n, k, a, s, st, y) for n, k, a, s, st, y in c["runs"]]
    return parts


def max_run(r, room):
    _, _, _, start, step, _ = r
    return min(room, int((MAX_DELAY - start) / step + 1e-6) + 1)


def build_table():
    table = {}
    composed = {}
    for i, effect in enumerate(EFFECTS):
        if effect in FIXED:
            table[effect] = FIXED[effect]
        elif effect == "lightningStorm":
            continue
        else:
            composed[effect] = compose(effect, POOLS[effect], random.Random(1000 + i))
    fixed_total = sum(count(p)[0] for p in table.values()) + LIGHTNING_STORM_PARTS
    fixed_at_once = sum(count(p)[1] for p in table.values()) + LIGHTNING_STORM_AT_ONCE
    extra_total = sum(count(p)[0] for p in EXTRA.values())
    extra_at_once = sum(count(p)[1] for p in EXTRA.values())

    # Parts at once: 1 to 6 per composed effect, shared out to the total.
    need = TOTAL_AT_ONCE - fixed_at_once - extra_at_once
    order = list(composed)
    while sum(c["n_at_once"] for c in composed.values()) != need:
        short = sum(c["n_at_once"] for c in composed.values()) < need
        changed = False
        for e in order:
            c = composed[e]
            if short and c["n_at_once"] < 6:
                c["n_at_once"] += 1
                changed = True
            elif not short and c["n_at_once"] > 1:
                c["n_at_once"] -= 1
                changed = True
            if (sum(x["n_at_once"] for x in composed.values()) == need) or not changed:
                break
        if not changed:
            raise SystemExit("cannot share out the parts at once")

    # All parts: the run lengths grow (or shrink) one at a time, round robin.
    need = TOTAL_PARTS - fixed_total - extra_total

    def total():
        return sum(count(composed_parts(c))[0] for c in composed.values())

    runs = [(e, r) for e in order for r in composed[e]["runs"]]
    guard = 0
    while total() != need:
        guard += 1
        if guard > 100000:
            raise SystemExit("cannot share out the parts")
        grow = total() < need
        for e, r in runs:
            c = composed[e]
            effect_total = count(composed_parts(c))[0] + count(EXTRA.get(e, []))[0]
            if grow and effect_total < MAX_PARTS - 6 and r[1] < max_run(r, r[1] + 1):
                r[1] += 1
            elif not grow and r[1] > 2:
                r[1] -= 1
            if total() == need:
                break
    for e, c in composed.items():
        table[e] = composed_parts(c) + EXTRA.get(e, [])
    return table


def check(table):
    parts = sum(count(p)[0] for p in table.values()) + LIGHTNING_STORM_PARTS
    at_once = sum(count(p)[1] for p in table.values()) + LIGHTNING_STORM_AT_ONCE
    assert parts == TOTAL_PARTS, parts
    assert at_once == TOTAL_AT_ONCE, at_once
    for e, p in table.items():
        n, z = count(p)
        assert 1 <= n <= MAX_PARTS, (e, n)
        assert n < MAX_PARTS or e == "snowFlakes", (e, n)
        assert z >= 1 or e == "magicLightFlower", e
        for q in p:
            if q[0] == "part":
                _, em, a, d, y = q
                last = d
            else:
                _, em, k, a, s, st, y = q
                last = s + (k - 1) * st
            assert em in EMITTER_NUMBER, em
            assert 1 <= a <= 300 and 0 <= last <= MAX_DELAY + 1e-6 and -3.0 <= y <= 1.2, (e, q)


# ------------------------------------------------------------------------------------------
# Emitter templates

COLOURS = {"Electricity": "#5AB4FF", "Goo": "#7CFF3A", "Mud": "#6B4A2B", "Blood": "#8A0A0A", "Dust": "#B59B7A",
           "Steam": "#E6E6E6", "Smoke": "#5A5A5A", "Fire": "#FF7A1A", "Sparkles": "#FFE27A", "Flare": "#FFD0A0",
           "Magic": "#A05AFF", "Water": "#3A8CFF", "Plasm": "#3AE0FF", "Explosions": "#FF9A3A", "Rocks": "#7A6A5A",
           "Lava": "#FF4A0A", "Ice": "#BFEFFF", "Light": "#FFFFF0", "Atmospheric": "#9AA0C0"}
TINTS = [("Blue", "#3A7CFF"), ("Green", "#3AFF6A"), ("greeen", "#3AFF6A"), ("Yellow", "#FFE23A"),
         ("Orange", "#FF9A2A"), ("Purple", "#A03AFF"), ("Red", "#FF2A2A"), ("Black", "#101010"),
         ("Dark", "#2A1030"), ("White", "#FFFFFF"), ("Gray", "#8A8A8A")]

# Emitters whose particles start others: (slot, child name, what the child is).
SUB_EMITTERS = {
    "fireworks": [("subEmitterDeath0", "Burst")], "greenFireworks": [("subEmitterDeath0", "Burst")],
    "fireRain": [("subEmitterBirth0", "Trail"), ("subEmitterDeath0", "Embers")],
    "lavaFountainDrop": [("subEmitterCollision0", "Splash")], "lavaFountainDropR": [("subEmitterCollision0", "Splash")],
    "bigRockFall": [("subEmitterCollision0", "Dust"), ("subEmitterCollision1", "Chips")],
    "lavaRockFall": [("subEmitterBirth0", "Trail"), ("subEmitterCollision0", "Splash")],
    "iceRockFall": [("subEmitterCollision0", "Shards")], "rockRainBigRocks": [("subEmitterCollision0", "Dust")],
    "explFireTails": [("subEmitterBirth0", "Trail")], "explFireTailsFast": [("subEmitterBirth0", "Trail")],
    "explFireTailsAir": [("subEmitterBirth0", "Trail")], "explFireTailsFastSphere": [("subEmitterBirth0", "Trail")],
    "siegeExplosionTails": [("subEmitterBirth0", "Trail"), ("subEmitterDeath1", "Smoke")],
    "siegeDarkerTails": [("subEmitterBirth0", "Trail"), ("subEmitterDeath1", "Smoke")],
    "stormLightnings": [("subEmitterBirth0", "Flash")],
}


def colour(category, name):
    for word, c in TINTS:
        if word in name:
            return c
    return COLOURS[category]


def settings(name):
    """Start size, start speed, gravity, duration, shape radius, shape length for an emitter."""
    if has(name, "RockFall", "BigRocks"):
        return 1.2, 0.5, 1.0, 2.5, 0.2, 0.5
    if has(name, "Glow", "Flash", "nova", "Light", "Spot"):
        return 3.0, 0.0, 0.0, 1.0, 0.1, 0.0
    if has(name, "Cloud", "Fog", "Mist", "Fumes"):
        return 4.0, 0.5, -0.02, 4.0, 2.0, 1.0
    if has(name, "Smoke", "Gas", "Dust", "Steam"):
        return 2.0, 1.0, -0.05, 3.0, 0.5, 1.0
    if has(name, "Drops", "Rain", "Squirts", "Rocks", "Fall", "Shower"):
        return 0.15, 6.0, 1.0, 2.0, 0.3, 1.0
    if has(name, "Sparkles", "Sparkels", "Sparks", "Fireworks", "Flies"):
        return 0.1, 5.0, 0.3, 1.5, 0.2, 0.0
    if has(name, "Column", "Tall", "Fountain", "Jet", "Beams", "Pikes"):
        return 1.0, 4.0, 0.0, 1.5, 0.3, 3.0
    if has(name, "Wave", "Splash", "Burst", "Expansion"):
        return 1.5, 3.0, 0.0, 1.0, 0.5, 0.0
    return 1.0, 2.0, 0.0, 1.5, 0.5, 1.0


def particle_system(category, name):
    size, speed, gravity, duration, radius, length = settings(name)
    return {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "emissionEnabled": False,
            "duration": duration, "startSize": size, "startSpeed": speed, "gravityModifier": gravity,
            "startColor": colour(category, name), "shapeRadius": radius, "shapeLength": length}


def emitter_template(category, name):
    o = {"name": name, "components": [particle_system(category, name)]}
    subs = SUB_EMITTERS.get(name)
    if subs:
        ps = o["components"][0]
        ps["subEmittersEnabled"] = True
        o["children"] = []
        for slot, child in subs:
            ps[slot] = "@" + child + "#ParticleSystem"
            sub = particle_system(category, name + child)
            sub["startSize"] = round(sub["startSize"] * 0.5, 3)
            o["children"].append({"name": child, "components": [sub]})
    return o


def write_templates():
    # Writes only the templates it owns: other files in the folder are art content and stay.
    folder = os.path.join(ROOT, "content", "resources", "Emitters")
    for category, name in EMITTER_LIST:
        path = os.path.join(folder, category, name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(emitter_template(category, name), f, indent=2)
            f.write("\n")


# ------------------------------------------------------------------------------------------
# C++

HEADER_NOTE = "// Written by tools/make_effects.py from its tables; change the tables there and run it again.\n"


def wrap(items, indent, width=112):
    lines, line = [], indent
    for item in items:
        if len(line) + len(item) + 1 > width and line.strip():
            lines.append(line.rstrip())
            line = indent
        line += item + " "
    if line.strip():
        lines.append(line.rstrip())
    return "\n".join(lines)


def ranges():
    out = []
    for i, (cat, _) in enumerate(EMITTER_LIST):
        if out and out[-1][0] == cat and out[-1][2] == i - 1:
            out[-1][2] = i
        else:
            out.append([cat, i, i])
    return out


def write_emitter_names():
    members = wrap([n + "," for _, n in EMITTER_LIST] + ["size"], "  ")
    names = wrap(['"' + n + '",' for _, n in EMITTER_LIST], "    ")
    cats = "\n".join('    {%d, %d, "%s"},' % (a, b, c) for c, a, b in ranges())
    text = f"""#pragma once
{HEADER_NOTE}#include <array>
#include <string>
#include <string_view>

namespace game {{

/// The emitters of the particle effect catalogue, numbered as `visEffects::emitters`; a member's
/// name is its template's asset name.
enum class particleEmitterNames : int {{
{members}
}};

/// The asset name of each emitter template, by emitter number.
inline constexpr std::array<std::string_view, static_cast<int>(particleEmitterNames::size)> particleEmitterAssetNames = {{
{names}
}};

/// The template folder of a run of emitter numbers (first, last, category).
struct particleEmitterCategory {{
  int first;
  int last;
  std::string_view category;
}};

/// Every emitter number lies in exactly one of these runs.
inline constexpr std::array<particleEmitterCategory, {len(ranges())}> particleEmitterCategories = {{{{
{cats}
}}}};

/// "Emitters/<category>/<name>": the resource path of emitter `i`'s template ("" outside 0 to 408).
inline std::string particleEmitterPath(int i) {{
  for (const particleEmitterCategory& c : particleEmitterCategories)
    if (i >= c.first && i <= c.last) {{
      const std::string_view name = particleEmitterAssetNames[static_cast<std::size_t>(i)];
      return "Emitters/" + std::string(c.category) + "/" + std::string(name);
    }}
  return {{}};
}}

}}  // namespace game
"""
    with open(os.path.join(ROOT, "game", "effects", "particleEmitterNames.h"), "w") as f:
        f.write(text)


def write_effect_names():
    members = wrap([n + "," for n in EFFECTS] + ["size"], "  ")
    text = f"""#pragma once
{HEADER_NOTE}
namespace game {{

/// The effects of the particle effect catalogue, numbered as `visEffects::vEffects`.
enum class visualEffectNames : int {{
{members}
}};

}}  // namespace game
"""
    with open(os.path.join(ROOT, "game", "effects", "visualEffectNames.h"), "w") as f:
        f.write(text)


def flt(x):
    s = repr(float(x))
    return s + "f"


LIGHTNING_STORM = """  {
    // The only effect drawn at random, once per build of the catalogue: the lightnings' amounts
    // and their times around a 0.8 s beat.
    visEffect& v = Effect(visualEffectNames::lightningStorm);
    Part(v, E::stormCloudBack, 12, 0.0f, 0.5f);
    Run(v, E::stormCloudBack, 64, 2, 0.0f, 0.1f, 0.5f);
    for (int i = 0; i <= 10; ++i) {
      // The amount is drawn before the delay: two statements, as arguments have no set order.
      const int amount = 1 + engine::Random::Range(0, 2);
      const float delay = 0.8f * static_cast<float>(i) + 0.4f + engine::Random::Range(-0.35f, 0.35f);
      Part(v, E::stormLightnings, amount, delay, 0.4f);
    }
    Part(v, E::stormCloudFront, 2, 0.0f, 0.5f);
    Run(v, E::stormCloudFront, 32, 1, 0.0f, 0.2f, 0.5f);
  }
"""


def write_table(table):
    blocks = []
    for i, effect in enumerate(EFFECTS):
        if effect == "lightningStorm":
            blocks.append(LIGHTNING_STORM)
            continue
        lines = ["  {", f"    visEffect& v = Effect(visualEffectNames::{effect});"]
        if i in GROUND:
            lines.append("    v.ground = true;")
        for p in table[effect]:
            if p[0] == "part":
                _, e, a, d, y = p
                lines.append(f"    Part(v, E::{e}, {a}, {flt(d)}, {flt(y)});")
            else:
                _, e, k, a, s, st, y = p
                lines.append(f"    Run(v, E::{e}, {k}, {a}, {flt(s)}, {flt(st)}, {flt(y)});")
        lines.append("  }")
        blocks.append("\n".join(lines) + "\n")
    body = "".join(blocks)
    text = f"""{HEADER_NOTE}#include "engine/core/Random.h"
#include "game/effects/particleEmitterNames.h"
#include "game/effects/visEffects.h"
#include "game/effects/visualEffectNames.h"

namespace game {{

namespace {{

using E = particleEmitterNames;

visEffect& Effect(visualEffectNames e) {{ return visEffects::vEffects[static_cast<std::size_t>(e)]; }}

/// One part on the vertical axis: every offset of the table is (0, y, 0).
void Part(visEffect& v, E emitter, int amount, float delay, float y) {{
  v.addComponent(static_cast<int>(emitter), amount, delay, engine::Vector3{{0.0f, y, 0.0f}});
}}

/// `count` parts alike but for their delays, start + i * step in single precision.
void Run(visEffect& v, E emitter, int count, int amount, float start, float step, float y) {{
  for (int i = 0; i < count; ++i) Part(v, emitter, amount, start + static_cast<float>(i) * step, y);
}}

}}  // namespace

void visEffects::initVisEffects() {{
  for (visEffect& v : vEffects) v.init();
{body}}}

}}  // namespace game
"""
    with open(os.path.join(ROOT, "game", "effects", "visEffectsTables.cpp"), "w") as f:
        f.write(text)


def main():
    assert len(EMITTER_LIST) == 409, len(EMITTER_LIST)
    assert len(set(n for _, n in EMITTER_LIST)) == 409
    assert len(EFFECTS) == 114 and len(GROUND) == 52
    assert EMITTER_LIST[0] == ("Electricity", "smokeGray") and EMITTER_LIST[408] == ("Atmospheric", "starDustCircle3")
    table = build_table()
    check(table)
    os.makedirs(os.path.join(ROOT, "game", "effects"), exist_ok=True)
    write_templates()
    write_emitter_names()
    write_effect_names()
    write_table(table)
    used = {q[1] for p in table.values() for q in p} | {"stormCloudBack", "stormLightnings", "stormCloudFront"}
    unused = [n for _, n in EMITTER_LIST if n not in used]
    print(f"{len(EMITTER_LIST)} emitter templates, {len(EFFECTS)} effects; emitters no effect uses: {len(unused)}")


if __name__ == "__main__":
    main()
