/*
 * Holds an entry's text and reports changes to it. Code goes through Set, while a player's edit
 * goes through EndEditByUser, which needs focus, applies the text and then fires onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(InputField, Selectable)

void InputField::Describe(ClassBuilder<InputField>& c) {
  c.Field("text", &InputField::text_)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("SetText", &InputField::SetText);
}

void InputField::Set(const std::string& text, bool notify) {
  if (text == text_) return;
  text_ = text;
  if (notify) onValueChanged.Invoke(text_);
}

// Focus is derived, not stored: it ends as soon as the selection moves or the field stops being
// usable.
bool InputField::isFocused() const { return EventSystem::currentSelectedGameObject() == &gameObject() && IsUsable(); }

void InputField::EndEditByUser(const std::string& typed) {
  if (!isFocused()) {
    Log::Warning("Input field '" + name() + "' is not focused; typed text ignored");
    return;
  }
  // Typing the same text again fires no onValueChanged, but onEndEdit below still fires.
  SetText(typed);
  // A listener of the change may have rewritten the text; the edit ends with what is there.
  std::string ended = text_;
  onEndEdit.Invoke(ended);
}

}  // namespace engine
