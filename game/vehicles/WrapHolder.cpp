/*
 * Registers the wrap registry, binds its texture names and dirt decal as fields, and claims
 * `instance` on creation.
 */
#include "game/vehicles/WrapHolder.h"

#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(WrapHolder, engine::Component)

void WrapHolder::Describe(engine::ClassBuilder<WrapHolder>& c) {
  c.Field("wraps", &WrapHolder::wraps).Field("dirtTexture", &WrapHolder::dirtTexture);
}

void WrapHolder::OnCreate() {
  ClaimInstance(instance, *this);
}

}  // namespace game
