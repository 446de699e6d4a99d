#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

class OwnedVehiclesController;

/// Glides the garage camera to a new point when the showroom steps to another vehicle. The
/// orbit is off during the glide; on arrival it comes back and the showroom may step again.
class MoveGarageCamera : public engine::Component {
  TARMAC_COMPONENT(MoveGarageCamera)
 public:
  engine::Ref<engine::Transform> mainCamera;
  engine::Ref<OwnedVehiclesController> ownedVehiclesController;
  engine::Vector3 targetPosition;
  engine::Quaternion targetRotation = engine::Quaternion::identity();
  bool canLerp = false;
  engine::Vector3 velocity;
  /// The last measured distance to the target point.
  float distanceTest = 0.0f;

  /// Smoothing time of the glide in seconds, and the interpolation factor of the rotation.
  static constexpr float kSpeed = 0.25f;
  /// Arrival distance.
  static constexpr float kDistanceMax = 0.015f;

  static void Describe(engine::ClassBuilder<MoveGarageCamera>& c);
  void OnFrame() override;
  /// Starts a glide to `position`, keeping the camera's rotation; false (nothing moves) without
  /// a camera to glide.
  bool Move(const engine::Vector3& position);
  /// Ends a running glide where it stands and gives the camera back to its orbit.
  void Stop();
};

}  // namespace game
