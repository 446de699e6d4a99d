#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace engine {

/// What a pointer hook learns about the pointer: where it is, where it went down, how far it
/// moved since the last event, and which objects took the press and the drag.
class PointerEventData {
 public:
  /// Screen position in pixels (origin bottom left).
  Vector2 position;
  /// Where the pointer went down.
  Vector2 pressPosition;
  /// Movement since the previous pointer event.
  Vector2 delta;
  /// The topmost object under the pointer (a graphic's object), or null.
  Ref<SceneObject> hitObject;
  /// The object that took the press (it gets the release and the click).
  Ref<SceneObject> pointerPress;
  /// The object that takes the drag.
  Ref<SceneObject> pointerDrag;
  /// Between begin drag and end drag.
  bool dragging = false;
  /// A control value the pointer stands for exactly (a driver setting a slider to a value);
  /// controls use it in place of the one the position gives.
  std::optional<float> value;
};

}  // namespace engine
