/*
 * Backs the inherited dropdown with the saved music flag.
 */
#include "game/settings/SettingsMusic.h"

#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsMusic, SettingsDropdown)

void SettingsMusic::Describe(engine::ClassBuilder<SettingsMusic>&) {}

int SettingsMusic::StoredOption() const { return SaveSystem::IsMusicOn() ? 1 : 0; }

void SettingsMusic::Store(int option) {
  SaveSystem::SetMusic(option);
  // Raised after the save, so a listener that reads the flag finds the new value.
  EventManager::Trigger("RefreshMusic");
}

}  // namespace game
