/*
 * Ties a dropdown to a stored setting: OnStart adds the change listener, selects StoredOption and
 * calls Started, and later changes reach Store through the handler.
 */
#include "game/settings/SettingsDropdown.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsDropdown, engine::Component)

void SettingsDropdown::Describe(engine::ClassBuilder<SettingsDropdown>& c) {
  c.Method("Destroy", &SettingsDropdown::Destroy);
}

void SettingsDropdown::OnStart() {
  dropdown = gameObject().GetComponent<engine::Dropdown>();
  if (!dropdown) {
    engine::Log::Warning(gameObject().name() + ": a settings control without a dropdown");
    return;
  }
  dropdown->onValueChanged.AddListener([this](int) { myDropdownValueChangedHandler(dropdown.get()); });
  dropdown->SetValue(StoredOption());
  Started();
}

void SettingsDropdown::myDropdownValueChangedHandler(engine::Dropdown* target) {
  if (!target) return;
  Store(target->value());
}

// Removes all of the dropdown's listeners, not just the one from OnStart; changes made afterwards
// are no longer stored.
void SettingsDropdown::Destroy() {
  if (dropdown) dropdown->onValueChanged.RemoveAllListeners();
}

}  // namespace game
