/*
 * Moves the garage camera towards a target point a little each frame while `canLerp` is set. Move
 * starts the glide and switches the orbit off, and either arrival in OnFrame or a call to Stop
 * switches it on again. Only arrival lets the showroom browse again; a caller of Stop must do that
 * itself.
 */
#include "game/garage/MoveGarageCamera.h"

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "game/garage/OwnedVehiclesController.h"
#include "game/garage/PivotViewRig.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MoveGarageCamera, engine::Component)

void MoveGarageCamera::Describe(engine::ClassBuilder<MoveGarageCamera>& c) {
  c.Field("mainCamera", &MoveGarageCamera::mainCamera)
      .Field("OwnedVehiclesController", &MoveGarageCamera::ownedVehiclesController);
}

bool MoveGarageCamera::Move(const engine::Vector3& position) {
  if (!mainCamera) return false;
  targetPosition = position;
  targetRotation = mainCamera->rotation();
  if (auto* orbit = mainCamera->gameObject().GetComponent<PivotViewRig>()) orbit->SetEnabled(false);
  canLerp = true;
  return true;
}

void MoveGarageCamera::Stop() {
  // Without a running glide the orbit is left as it is.
  if (!canLerp) return;
  canLerp = false;
  // SmoothDamp carries its speed from frame to frame in `velocity`, so a cut-off glide must clear
  // it or the next one would start with that speed.
  velocity = {};
  if (mainCamera)
    if (auto* orbit = mainCamera->gameObject().GetComponent<PivotViewRig>()) orbit->SetEnabled(true);
}

void MoveGarageCamera::OnFrame() {
  if (!canLerp || !mainCamera) return;
  const engine::Vector3 p = mainCamera->position();
  const engine::Vector3 next{engine::Mathf::SmoothDamp(p.x, targetPosition.x, velocity.x, kSpeed),
                             engine::Mathf::SmoothDamp(p.y, targetPosition.y, velocity.y, kSpeed),
                             engine::Mathf::SmoothDamp(p.z, targetPosition.z, velocity.z, kSpeed)};
  mainCamera->SetPosition(next);
  mainCamera->SetRotation(engine::Quaternion::Lerp(mainCamera->rotation(), targetRotation, kSpeed));
  distanceTest = engine::Vector3::Distance(next, targetPosition);
  // SmoothDamp closes in gradually, so arrival is a distance of 0.015 or less; the camera stays
  // where it is then, without a last jump to the target.
  if (distanceTest <= kDistanceMax) {
    canLerp = false;
    if (auto* orbit = mainCamera->gameObject().GetComponent<PivotViewRig>()) orbit->SetEnabled(true);
    if (ownedVehiclesController) ownedVehiclesController->canListVehicles = true;
  }
}

}  // namespace game
