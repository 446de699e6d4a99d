/*
 * Claims the single instance on creation and, at each ShowInterstitial, overwrites the stored time
 * with the span since the moment that AdsHelper fixed.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/ClassBuilder.h"
#include "game/ads/AdsHelper.h"
#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(AdsManager, engine::Component)

void AdsManager::Describe(engine::ClassBuilder<AdsManager>& c) {
  c.Method("ShowInterstitial", &AdsManager::ShowInterstitial);
}

void AdsManager::OnCreate() {
  ClaimInstance(instance, *this);
}

void AdsManager::ShowInterstitial() { elapsed = engine::Clock::Now() - AdsHelper::lastTime(); }

}  // namespace game
