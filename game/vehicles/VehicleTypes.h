#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// A marker component of the garage scene with no values and no behaviour.
class VehicleTypes : public engine::Component {
  TARMAC_COMPONENT(VehicleTypes)
};

}  // namespace game
