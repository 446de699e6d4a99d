#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/garage/PivotViewRig.h"

namespace game {

/// Turns the orbit camera to a preset yaw for a customise menu and narrows or resets its zoom
/// range for a while. It sits on the camera object that carries the orbit camera. The yaw moves
/// through the plain numeric difference (340 to 120 goes down through 200), not round the
/// shorter way.
class PositionCamera : public engine::Component {
  TARMAC_COMPONENT(PositionCamera)
 public:
  /// The orbit camera (content key "_uoc").
  engine::Ref<PivotViewRig> uoc;
  bool setStartPosition = false;
  int startAngle = 0;
  float targetAngle = 270.0f;
  /// -1 down, 1 up, 0 still.
  int direction = 0;
  bool canRotate = false;
  engine::Vector3 to;
  float startMinDistance = 0.0f;
  float startMaxDistance = 0.0f;
  bool initialized = false;
  float tempMin = 0.0f;

  /// Interpolation factor of the turn per second of game time.
  static constexpr float kRotationSpeed = 7.0f;

  static void Describe(engine::ClassBuilder<PositionCamera>& c);
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;

  /// Starts a turn to yaw `angle`; the current yaw gives nothing to do.
  void Click(int angle);
  /// The orbit's range becomes [minDistance (0 = the start minimum), maxDistance] for 1 s, after
  /// which only the minimum is put back. Nothing before the first frame.
  void ZoomIn(float minDistance, float maxDistance);
  /// Pulls the camera out to the start maximum; after 1 s the start minimum comes back.
  void ZoomReset();
  void CorrectTempMinDistance();
  void CorrectMinDistance();
};

}  // namespace game
