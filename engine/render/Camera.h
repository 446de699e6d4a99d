#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A view into the scene: a pinhole with a vertical field of view, looking along its object's
/// forward axis, onto a screen of Screen::width x Screen::height pixels.
class Camera : public Component {
  TARMAC_COMPONENT(Camera)
 public:
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  static void Describe(ClassBuilder<Camera>& c);

  /// The first enabled camera, on an active object tagged "MainCamera", in scene order; null
  /// when there is none.
  static Camera* main();

  /// Pixels from the bottom-left corner of the screen (x, y) and metres in front of the
  /// camera (z, negative behind it).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
};

}  // namespace engine
