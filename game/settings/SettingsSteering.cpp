/*
 * Backs the inherited dropdown with the saved steering option; Store only saves it and applies
 * nothing to a vehicle.
 */
#include "game/settings/SettingsSteering.h"

#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsSteering, SettingsDropdown)

void SettingsSteering::Describe(engine::ClassBuilder<SettingsSteering>&) {}

int SettingsSteering::StoredOption() const { return SaveSystem::GetSteering(); }

void SettingsSteering::Store(int option) { SaveSystem::SetSteering(option); }

}  // namespace game
