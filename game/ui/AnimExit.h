#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Hides its own object when an animation that ends with its event finishes.
class AnimExit : public engine::Component {
  TARMAC_COMPONENT(AnimExit)
 public:
  static void Describe(engine::ClassBuilder<AnimExit>& c);
  /// The animation event's handler: hides the object that carries the component.
  void OnAnimEnd();
};

}  // namespace game
