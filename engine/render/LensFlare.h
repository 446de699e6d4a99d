#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// The glare around a lamp: its brightness and colour (switched with the component's enabled flag).
class LensFlare : public Component {
  TARMAC_COMPONENT(LensFlare)
 public:
  float brightness = 1.0f;
  Color color = Color::white();

  static void Describe(ClassBuilder<LensFlare>& c);
};

}  // namespace engine
