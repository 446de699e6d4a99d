#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
class ClassBuilder;

/// One physics wheel of a vehicle: its size, its suspension and the visual model that shows it.
/// The car controller's kinematic model does not simulate suspension; the values are kept for
/// the screens that tune them and for whoever reads them back.
class WheelCollider : public Component {
  TARMAC_COMPONENT(WheelCollider)
 public:
  /// Wheel radius in metres.
  float radius = 0.35f;
  /// Suspension travel in metres.
  float suspensionDistance = 0.2f;
  /// Spring force of the suspension.
  float spring = 35000.0f;
  /// Damping of the suspension.
  float damper = 4500.0f;
  /// The visual wheel this physics wheel stands for (none until bound).
  Ref<Transform> wheelModel;

  static void Describe(ClassBuilder<WheelCollider>& c);
};

}  // namespace engine
