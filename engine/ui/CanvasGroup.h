#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Settings shared by a whole subtree of the user interface: its opacity, whether its controls
/// can be used, and whether its graphics take pointer hits at all. Groups nest: a subtree is
/// interactable (or blocks) only if every enabled group above it says so, up to and including
/// the first group that ignores its parents.
class CanvasGroup : public Component {
  TARMAC_COMPONENT(CanvasGroup)
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void Describe(ClassBuilder<CanvasGroup>& c);

  /// Whether the groups on `object` and above it let its controls be used.
  static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace engine
