#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

/// What the user interface shows now, read the way a player looks at it (for the runner's
/// screen listing and for tests): controls and texts on active objects under enabled canvases,
/// outside fully transparent canvas groups, in drawing order.
class UiScreen {
 public:
  struct Item {
    enum class Kind { Button, Toggle, Slider, Dropdown, InputField, Text };
    Kind kind = Kind::Text;
    SceneObject* object = nullptr;
    /// "Root/Child/..." from the scene's root.
    std::string path;
    /// A control's label (its first shown text), the chosen option, the field's text, or the
    /// text itself.
    std::string text;
    /// The other texts shown inside a control, after its label, in drawing order (a card's
    /// lock, price and best score).
    std::vector<std::string> texts;
    /// A slider's value, a toggle's 1 or 0, a dropdown's index.
    float value = 0.0f;
    /// A control the player can operate now (always false for texts).
    bool usable = false;
  };

  /// Every shown control, and every shown text that is no control's label.
  static std::vector<Item> Shown();
  /// The shown control whose path or label is `pathOrLabel` (the first in drawing order), or
  /// nullptr.
  static SceneObject* FindControl(std::string_view pathOrLabel);
  static std::string PathOf(const SceneObject& object);
  /// The first shown text in the object's hierarchy ("" when none).
  static std::string LabelOf(const SceneObject& object);
  /// Every shown text in the object's hierarchy, in drawing order; the first is its label.
  static std::vector<std::string> TextsOf(const SceneObject& object);
};

}  // namespace engine
