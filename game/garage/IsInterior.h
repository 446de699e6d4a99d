#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// Marks a body-part group of a vehicle template as part of the cabin: the customise screen
/// lists it on its interior menu instead of the body-part menu. Interior groups follow every
/// other group in the template's group list.
class IsInterior : public engine::Component {
  TARMAC_COMPONENT(IsInterior)
 public:
  static void Describe(engine::ClassBuilder<IsInterior>& c);
};

}  // namespace game
