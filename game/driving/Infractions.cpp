/*
 * Claims the shared Infractions instance through ClaimInstance when created; it exposes no fields
 * or methods to content.
 */
#include "game/driving/Infractions.h"

#include "engine/core/ClassBuilder.h"
#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Infractions, engine::Component)

void Infractions::Describe(engine::ClassBuilder<Infractions>&) {}

void Infractions::OnCreate() {
  ClaimInstance(instance, *this);
}

}  // namespace game
