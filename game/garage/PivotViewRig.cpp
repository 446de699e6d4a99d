/*
 * Turns touch drags, pinches, auto-rotation and spin into turn velocities and a wanted distance,
 * then applies them once per late frame. ReadInput only adds to the velocities; OnLateFrame clips
 * them to the limits, rotates, settles the distance and last places the camera, because the
 * position is computed from the finished rotation and distance. The turn velocities survive from
 * frame to frame and decay, which gives the inertia. The inversion flags become signs in OnStart,
 * so changing a flag later has no effect on a running camera.
 */
#include "game/garage/PivotViewRig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Input.h"

namespace game {

TARMAC_REGISTER_COMPONENT(PivotViewRig, engine::Component)

void PivotViewRig::Describe(engine::ClassBuilder<PivotViewRig>& c) {
  c.Field("target", &PivotViewRig::target)
      .Field("distance", &PivotViewRig::distance)
      .Field("minDistance", &PivotViewRig::minDistance)
      .Field("maxDistance", &PivotViewRig::maxDistance)
      .Field("initialAngleX", &PivotViewRig::initialAngleX)
      .Field("initialAngleY", &PivotViewRig::initialAngleY)
      .Field("invertAxisX", &PivotViewRig::invertAxisX)
      .Field("invertAxisY", &PivotViewRig::invertAxisY)
      .Field("invertAxisZoom", &PivotViewRig::invertAxisZoom)
      .Field("xSpeed", &PivotViewRig::xSpeed)
      .Field("ySpeed", &PivotViewRig::ySpeed)
      .Field("zoomSpeed", &PivotViewRig::zoomSpeed)
      .Field("dampeningX", &PivotViewRig::dampeningX)
      .Field("dampeningY", &PivotViewRig::dampeningY)
      .Field("smoothingZoom", &PivotViewRig::smoothingZoom)
      .Field("limitX", &PivotViewRig::limitX)
      .Field("xMinLimit", &PivotViewRig::xMinLimit)
      .Field("xMaxLimit", &PivotViewRig::xMaxLimit)
      .Field("xLimitOffset", &PivotViewRig::xLimitOffset)
      .Field("limitY", &PivotViewRig::limitY)
      .Field("yMinLimit", &PivotViewRig::yMinLimit)
      .Field("yMaxLimit", &PivotViewRig::yMaxLimit)
      .Field("yLimitOffset", &PivotViewRig::yLimitOffset)
      .Field("autoRotateOn", &PivotViewRig::autoRotateOn)
      .Field("autoRotateReverse", &PivotViewRig::autoRotateReverse)
      .Field("autoRotateSpeed", &PivotViewRig::autoRotateSpeed)
      .Field("SpinEnabled", &PivotViewRig::SpinEnabled)
      .Field("spinUseAxis", &PivotViewRig::spinUseAxis)
      .Field("spinKey", &PivotViewRig::spinKey)
      .Field("spinAxis", &PivotViewRig::spinAxis)
      .Field("maxSpinSpeed", &PivotViewRig::maxSpinSpeed)
      .Field("mouseControl", &PivotViewRig::mouseControl)
      .Field("clickToRotate", &PivotViewRig::clickToRotate)
      .Field("keyboardControl", &PivotViewRig::keyboardControl)
      .Field("cameraCollision", &PivotViewRig::cameraCollision);
}

void PivotViewRig::OnStart() {
  targetDistance = distance;
  invertXValue = invertAxisX ? -1 : 1;
  invertYValue = invertAxisY ? -1 : 1;
  invertZoomValue = invertAxisZoom ? -1 : 1;
  autoRotateReverseValue = autoRotateReverse ? -1 : 1;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
    // The freeze flag is OR-ed into the existing constraints, so those already set on the body
    // stay, while physics can no longer turn the camera.
    body->constraints = static_cast<engine::RigidbodyConstraints>(static_cast<int>(body->constraints) |
                                                                  static_cast<int>(engine::RigidbodyConstraints::FreezeRotation));
  }
  // The tracked angles start at the same values as the rotation applied below, so the limits count
  // from the initial view.
  x = initialAngleX;
  y = initialAngleY;
  transform().Rotate(engine::Vector3::up(), initialAngleX, engine::Space::World);
  transform().Rotate(engine::Vector3::right(), initialAngleY, engine::Space::Self);
}

// Drops the turn left over from before the camera was disabled, so it does not drift on when shown
// again.
void PivotViewRig::OnEnable() {
  xVelocity = 0.0f;
  yVelocity = 0.0f;
}

// Clips so that the sum lands exactly on the bound: angle 55, step 10 and hi 60 give 5. An angle
// already outside is pulled back even by a zero step: 65 with hi 60 gives -5.
float PivotViewRig::Clip(float angle, float step, float lo, float hi) {
  if (angle + step > hi) return hi - angle;
  if (angle + step < lo) return lo - angle;
  return step;
}

void PivotViewRig::ReadInput() {
  // This adds up against the damping: at a steady frame rate and dampeningX 0.9 the turn per frame
  // settles at ten times the amount added here.
  if (autoRotateOn) xVelocity += engine::Time::deltaTime() * autoRotateSpeed * static_cast<float>(autoRotateReverseValue);
  if (engine::Input::touchCount() == 1 && canDrag) {
    const engine::Vector2 d = engine::Input::GetTouch(0).deltaPosition;
    // The drag adds to the velocity instead of setting the angle: 10 units of movement at xSpeed 1
    // add 2 degrees per frame, which then fade out.
    xVelocity += d.x * xSpeed * static_cast<float>(invertXValue) * 0.2f;
    yVelocity -= d.y * ySpeed * static_cast<float>(invertYValue) * 0.2f;
  }
  if (SpinEnabled && ((mouseControl && clickToRotate) || keyboardControl)) {
    const bool asked = spinUseAxis ? engine::Input::GetAxis(spinAxis) != 0.0f : engine::Input::GetKey(spinKey);
    if (asked) {
      spinning = true;
      spinSpeed = std::min(xVelocity, maxSpinSpeed);
    }
    // While spinning, the stored speed replaces whatever drags and auto-rotation added above.
    if (spinning) xVelocity = spinSpeed;
  }
}

void PivotViewRig::OnLateFrame() {
  if (!target) {
    engine::Log::Warning("Orbit Cam - No Target Given");
    return;
  }
  ReadInput();

  if (limitX) {
    // The velocity itself is clipped, so the tracked angle and the real rotation advance by the
    // same amount and the turn stops at the limit.
    xVelocity = Clip(x, xVelocity, xMinLimit + xLimitOffset, xMaxLimit + xLimitOffset);
    x += xVelocity;
  }
  // Yaw goes round the world's up axis and pitch round the camera's own right axis; this keeps the
  // horizon level.
  transform().Rotate(engine::Vector3::up(), xVelocity, engine::Space::World);
  if (limitY) {
    yVelocity = Clip(y, yVelocity, yMinLimit + yLimitOffset, yMaxLimit + yLimitOffset);
    y += yVelocity;
  }
  transform().Rotate(engine::Vector3::right(), yVelocity, engine::Space::Self);

  if (engine::Input::touchCount() == 2) {
    const float d = engine::Vector2::Distance(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position);
    // The first pinch frame only records the finger distance. After that, fingers closing from 100
    // to 80 at zoomSpeed 5 move the target distance out by 1, or in by 1 when inverted.
    if (pinchDist != 0.0f) targetDistance += zoomSpeed * (pinchDist - d) * 0.01f * static_cast<float>(invertZoomValue);
    pinchDist = d;
    targetDistance = engine::Mathf::Clamp(targetDistance, minDistance, maxDistance);
  } else {
    pinchDist = 0.0f;
  }

  // This also enforces limits that changed since the last frame: with a target distance of 10 and
  // a minimum raised to 25, the step becomes 15 and the camera starts gliding out.
  if (targetDistance + zoomVelocity < minDistance) zoomVelocity = minDistance - targetDistance;
  else if (targetDistance + zoomVelocity > maxDistance) zoomVelocity = maxDistance - targetDistance;
  targetDistance += zoomVelocity;
  // Covers a fixed share of the remaining way each frame: from 10 towards 20 at 0.1 it goes to 11,
  // then 11.9.
  distance = engine::Mathf::Lerp(distance, targetDistance, smoothingZoom);

  const engine::Vector3 centre = target->position();
  if (cameraCollision) {
    // An obstacle sets the distance itself, so the camera eases back out with the zoom
    // smoothing once the view is clear.
    engine::RaycastHit hit;
    // The ray runs from the target towards the camera, so the nearest obstacle between them is the
    // one that counts.
    const engine::Vector3 back = transform().rotation() * engine::Vector3{0.0f, 0.0f, -1.0f};
    if (engine::Physics::Raycast(centre, back, hit, distance, kObstacleMask)) distance = hit.distance;
  }
  transform().SetPosition(centre + transform().rotation() * engine::Vector3{0.0f, 0.0f, -distance});

  // A spin keeps its speed, while an ordinary turn fades. The zoom step below lasts a single
  // frame.
  if (!spinning) xVelocity *= dampeningX;
  yVelocity *= dampeningY;
  zoomVelocity = 0.0f;
}

}  // namespace game
