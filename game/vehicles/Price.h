#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// The price tag of one selectable part variant of a vehicle (a rim, a tyre, a body part),
/// read by the bill and the customise screens.
class Price : public engine::Component {
  TARMAC_COMPONENT(Price)
 public:
  int price = 0;

  static void Describe(engine::ClassBuilder<Price>& c);
};

}  // namespace game
