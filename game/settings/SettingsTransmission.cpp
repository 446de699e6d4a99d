/*
 * Backs the inherited dropdown with the saved transmission value; a change is saved and has no
 * further effect here.
 */
#include "game/settings/SettingsTransmission.h"

#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsTransmission, SettingsDropdown)

void SettingsTransmission::Describe(engine::ClassBuilder<SettingsTransmission>&) {}

int SettingsTransmission::StoredOption() const { return SaveSystem::GetTransmission(); }

void SettingsTransmission::Store(int option) { SaveSystem::SetTransmission(option); }

}  // namespace game
