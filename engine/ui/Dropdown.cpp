/*
 * Keeps a selected index in step with the option list, the caption and the listeners. A click
 * opens the list, PickOption closes it and passes the index on, and Set does the clamping,
 * storing, caption update and notification in that order.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Dropdown, Selectable)

void Dropdown::Describe(ClassBuilder<Dropdown>& c) {
  c.Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value_)
      .Field("captionText", &Dropdown::captionText)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Method("SetValue", &Dropdown::SetValue);
}

// With three options, 5 becomes 2 and -1 becomes 0; an empty list also gives 0, so callers must
// check for emptiness before indexing.
int Dropdown::Clamped(int v) const {
  if (options.empty() || v < 0) return 0;
  const int last = static_cast<int>(options.size()) - 1;
  return v > last ? last : v;
}

void Dropdown::Set(int value, bool notify) {
  const int next = Clamped(value);
  if (next == value_) return;
  value_ = next;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(next);
}

void Dropdown::Show() {
  if (IsUsable()) expanded_ = true;
}

void Dropdown::PickOption(int option) {
  if (!expanded_) {
    Log::Warning("Dropdown '" + name() + "' is not open; the pick of option " + std::to_string(option) + " is ignored");
    return;
  }
  // Closed before the range check, so a pick that does not exist closes the list too and leaves
  // the value alone.
  expanded_ = false;
  if (option < 0 || option >= static_cast<int>(options.size())) {
    Log::Warning("Dropdown '" + name() + "' has no option " + std::to_string(option));
    return;
  }
  SetValue(option);
}

void Dropdown::RefreshShownValue() {
  // Clamped again because options is public and may have shrunk since value_ was stored.
  if (Text* caption = captionText.get()) caption->text = options.empty() ? std::string() : options[Clamped(value_)];
}

void Dropdown::OnCreate() {
  // The field binding writes value_ directly, bypassing Set; this brings it into range without
  // notifying listeners.
  value_ = Clamped(value_);
  RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& /*event*/) { Show(); }

}  // namespace engine
