#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A text drawn in the 3D world (the prize wheel's amounts).
class TextMesh : public Component {
  TARMAC_COMPONENT(TextMesh)
 public:
  std::string text;
  Color color = Color::white();

  static void Describe(ClassBuilder<TextMesh>& c);
};

}  // namespace engine
