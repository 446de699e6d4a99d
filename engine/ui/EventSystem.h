#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// The user interface's current selection: the control the player pressed last. A press on an
/// interactable control selects it before any of its events run; a press elsewhere clears it.
class EventSystem {
 public:
  /// The selected object, or nullptr (also once it was destroyed).
  static SceneObject* currentSelectedGameObject() { return selected_.get(); }
  static void SetSelected(SceneObject* object) { selected_ = object; }

 private:
  static inline Ref<SceneObject> selected_;
};

}  // namespace engine
