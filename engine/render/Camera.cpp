/*
 * Finds the main camera by tag and projects world points to pixels. The projection moves the point
 * into camera space, then scales x and y by one focal length over depth.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/platform/Screen.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Camera, Component)

void Camera::Describe(ClassBuilder<Camera>& c) {
  c.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane);
}

Camera* Camera::main() {
  for (SceneObject* object : SceneObject::FindObjectsWithTag("MainCamera"))
    for (Camera* camera : object->GetComponents<Camera>())
      if (camera->isActiveAndEnabled()) return camera;
  return nullptr;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  // The view ignores the camera's scale, as a real camera's does.
  const Vector3 view = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
  const float halfHeight = static_cast<float>(Screen::height) * 0.5f;
  const float halfWidth = static_cast<float>(Screen::width) * 0.5f;
  // Keeps the tangent below above zero and finite; the field itself is not changed.
  const float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.0f);
  // Focal length in pixels: a height of 1080 at 60 degrees gives 540 / tan(30) = about 935. Width
  // only shifts the centre.
  const float focal = halfHeight / std::tan(fov * 0.5f * Mathf::Deg2Rad);
  // A point in the camera's own plane has no projection; keep it finite.
  const float depth = std::fabs(view.z) < 1e-6f ? (view.z < 0 ? -1e-6f : 1e-6f) : view.z;
  // Behind the camera the negative depth mirrors x and y, so check the sign of z first.
  return Vector3{halfWidth + view.x / depth * focal, halfHeight + view.y / depth * focal, view.z};
}

}  // namespace engine
