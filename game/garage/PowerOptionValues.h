#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// What one option button of the power tab sells: its option number (`type`: 0 top speed,
/// 1 acceleration, 2 handling, 3 brakes and grip, 4 weight, 5 durability, 6 diesel engine,
/// 7 snow tracks) and its base price in money. `priceIncrement` and `value` are kept for the
/// designers; the prices grow with the owned slot and the bought stage instead.
class PowerOptionValues : public engine::Component {
  TARMAC_COMPONENT(PowerOptionValues)
 public:
  int price = 0;
  int priceIncrement = 0;
  int value = 0;
  /// Content key "optionType": "type" names the component class in content.
  int type = 0;

  static void Describe(engine::ClassBuilder<PowerOptionValues>& c);
};

}  // namespace game
