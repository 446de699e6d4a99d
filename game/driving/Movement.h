#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Drifts its object at a constant velocity along its own axes; the velocity is set to
/// (3, 3, 3) before the first frame, whatever the designers gave.
class Movement : public engine::Component {
  TARMAC_COMPONENT(Movement)
 public:
  /// Units per second along the object's own axes.
  engine::Vector3 nMovement;

  static void Describe(engine::ClassBuilder<Movement>& c);
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
