#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

/// Keeps a displayed vehicle from drifting while its physics body stays live: each frame its z,
/// its x and its yaw are put back to the values recorded before its first frame. The height is
/// never pinned, so the vehicle settles on its wheels.
class FreezePosition : public engine::Component {
  TARMAC_COMPONENT(FreezePosition)
 public:
  bool freezePositionX = false;
  bool freezeRotationY = false;
  engine::Vector3 startPosition;
  engine::Quaternion startRotation = engine::Quaternion::identity();

  static void Describe(engine::ClassBuilder<FreezePosition>& c);
  /// Records the pose and pins x and yaw as well.
  void OnStart() override;
  void OnFrame() override;

 protected:
  /// Puts z, x (when pinned) and yaw (when pinned) of `t` back. The rotation keeps the current
  /// pitch and roll with the recorded yaw, so it stays a unit quaternion.
  void Pin(engine::Transform& t) const;
};

}  // namespace game
