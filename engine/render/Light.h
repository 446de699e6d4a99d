#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A lamp of the scene: colour, intensity and reach (switched with the component's enabled flag).
class Light : public Component {
  TARMAC_COMPONENT(Light)
 public:
  Color color = Color::white();
  float intensity = 1.0f;
  /// Metres the light reaches.
  float range = 10.0f;

  static void Describe(ClassBuilder<Light>& c);
};

}  // namespace engine
