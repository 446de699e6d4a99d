#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// Turns its object about its own x axis at a steady rate of game time.
class RotateObject : public engine::Component {
  TARMAC_COMPONENT(RotateObject)
 public:
  /// Degrees per second.
  float speed = 50.0f;

  static void Describe(engine::ClassBuilder<RotateObject>& c);
  void OnFrame() override;
};

}  // namespace game
