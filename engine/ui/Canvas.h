#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// The root of a user-interface tree. A disabled canvas shows nothing and takes no pointer
/// events. Canvases with a higher sortingOrder are drawn over, and hit before, lower ones; a
/// canvas nested in another draws with its parent's order unless it overrides the sorting.
class Canvas : public Component {
  TARMAC_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;
  /// A nested canvas with this set sorts by its own sortingOrder.
  bool overrideSorting = false;

  static void Describe(ClassBuilder<Canvas>& c);

  /// No canvas above it in the hierarchy.
  bool isRootCanvas() const;
};

}  // namespace engine
