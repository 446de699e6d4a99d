#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// The garage camera's yaw for one body-part group, read by the body panel when it shows the group.
class CameraRotation : public engine::Component {
  TARMAC_COMPONENT(CameraRotation)
 public:
  /// Camera yaw in degrees.
  int angle = 0;

  static void Describe(engine::ClassBuilder<CameraRotation>& c);
};

}  // namespace game
