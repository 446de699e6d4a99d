#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A one-line text entry. The player focuses it by pressing it (it is focused while it is the
/// current selection and usable), types, and ends the edit: onValueChanged fires on every real
/// change of the text (from code too), onEndEdit only when the player ends an edit.
class InputField : public Selectable {
  TARMAC_COMPONENT(InputField)
 public:
  Signal<std::string> onValueChanged;
  Signal<std::string> onEndEdit;

  static void Describe(ClassBuilder<InputField>& c);

  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  bool isFocused() const;
  /// The player's edit (UiInput delivers it to the focused field): the text becomes `typed`,
  /// then the edit ends. Refused (logged) when the field is not focused.
  void EndEditByUser(const std::string& typed);

 private:
  void Set(const std::string& text, bool notify);

  std::string text_;
};

}  // namespace engine
