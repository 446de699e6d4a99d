#pragma once
#include "engine/core/Component.h"

namespace game {

/// An empty developer component: it does nothing at start or in any frame.
class NewBehaviourScript : public engine::Component {
  TARMAC_COMPONENT(NewBehaviourScript)
};

}  // namespace game
