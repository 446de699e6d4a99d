#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

/// The garage's orbit camera: after all other per-frame work it turns around its target by
/// one-finger drags with inertia (only drags that began on the touch area), zooms by two-finger
/// pinches within a range, optionally auto-rotates or spins, shortens the view at obstacles on
/// layer 8 and places itself `distance` behind the target.
class PivotViewRig : public engine::Component {
  TARMAC_COMPONENT(PivotViewRig)
 public:
  /// A drag that began on the touch area is running (shared by every orbit camera).
  static inline bool canDrag = false;

  engine::Ref<engine::Transform> target;
  float distance = 10.0f;
  float minDistance = 5.0f;
  float maxDistance = 25.0f;
  /// Yaw and pitch applied once before the first frame.
  float initialAngleX = 0.0f;
  float initialAngleY = 0.0f;
  bool invertAxisX = false;
  bool invertAxisY = false;
  bool invertAxisZoom = false;
  float xSpeed = 1.0f;
  float ySpeed = 1.0f;
  float zoomSpeed = 5.0f;
  /// Per-frame decay of the turn velocities.
  float dampeningX = 0.9f;
  float dampeningY = 0.9f;
  /// Per-frame interpolation factor of the distance.
  float smoothingZoom = 0.1f;
  bool limitX = false;
  float xMinLimit = -60.0f;
  float xMaxLimit = 60.0f;
  float xLimitOffset = 0.0f;
  bool limitY = true;
  float yMinLimit = -60.0f;
  float yMaxLimit = 60.0f;
  float yLimitOffset = 0.0f;
  bool autoRotateOn = false;
  bool autoRotateReverse = false;
  float autoRotateSpeed = 0.1f;
  bool SpinEnabled = false;
  bool spinUseAxis = false;
  std::string spinKey = "LeftControl";
  std::string spinAxis;
  float maxSpinSpeed = 3.0f;
  bool mouseControl = true;
  bool clickToRotate = true;
  bool keyboardControl = false;
  /// Shorten the distance where the view would pass through an obstacle.
  bool cameraCollision = false;

  float xVelocity = 0.0f;
  float yVelocity = 0.0f;
  float zoomVelocity = 0.0f;
  float targetDistance = 10.0f;
  /// Accumulated yaw and pitch, tracked only under their limits.
  float x = 0.0f;
  float y = 0.0f;
  bool spinning = false;
  float spinSpeed = 0.0f;
  /// Finger distance of the previous pinch frame; 0 when not pinching.
  float pinchDist = 0.0f;

  /// Layer of the obstacles the view does not pass through.
  static constexpr int kObstacleMask = 1 << 8;

  static void Describe(engine::ClassBuilder<PivotViewRig>& c);
  void OnStart() override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  int invertXValue = 1;
  int invertYValue = 1;
  int invertZoomValue = 1;
  int autoRotateReverseValue = 1;

  void ReadInput();
  /// A step clipped so that `angle + step` stays within [lo, hi].
  static float Clip(float angle, float step, float lo, float hi);
};

}  // namespace game
