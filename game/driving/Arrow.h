#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// A marker component kept on pointer objects; it carries a position for the designers and
/// does nothing itself.
class Arrow : public engine::Component {
  TARMAC_COMPONENT(Arrow)
 public:
  engine::Vector3 position;

  static void Describe(engine::ClassBuilder<Arrow>& c);
};

}  // namespace game
