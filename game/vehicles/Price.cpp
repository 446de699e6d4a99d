/*
 * Registers the component and binds its amount to the key "price".
 */
#include "game/vehicles/Price.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Price, engine::Component)

void Price::Describe(engine::ClassBuilder<Price>& c) { c.Field("price", &Price::price); }

}  // namespace game
