/*
 * Binds the option's numbers to their content keys, so each button's price and option number come
 * from scene data.
 */
#include "game/garage/PowerOptionValues.h"

namespace game {

TARMAC_REGISTER_COMPONENT(PowerOptionValues, engine::Component)

void PowerOptionValues::Describe(engine::ClassBuilder<PowerOptionValues>& c) {
  c.Field("price", &PowerOptionValues::price)
      .Field("priceIncrement", &PowerOptionValues::priceIncrement)
      .Field("value", &PowerOptionValues::value)
      .Field("optionType", &PowerOptionValues::type);
}

}  // namespace game
