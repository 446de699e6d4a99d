#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;
template <class T>
class ClassBuilder;

/// Base of the visible user-interface elements (images, texts). Nothing is drawn; the colour is
/// state, and an enabled graphic with raycastTarget set takes pointer hits over its object's
/// rectangle when it sits under an enabled canvas.
class Graphic : public Component {
  TARMAC_COMPONENT(Graphic)
 public:
  Color color = Color::white();
  /// Whether pointer hits land on it (and stop there).
  bool raycastTarget = true;

  static void Describe(ClassBuilder<Graphic>& c);

  /// The nearest canvas at or above its object, or nullptr when it is not on one.
  Canvas* canvas() const;

 protected:
  // Only its kinds (Image, Text) are placed on objects.
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace engine
