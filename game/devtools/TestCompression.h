#pragma once
#include "engine/core/Component.h"

namespace game {

/// An empty developer component: it does nothing at start or in any frame.
class TestCompression : public engine::Component {
  TARMAC_COMPONENT(TestCompression)
};

}  // namespace game
