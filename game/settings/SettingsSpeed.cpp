/*
 * Backs the inherited dropdown with the saved speed units; storing the option is all a change does
 * here.
 */
#include "game/settings/SettingsSpeed.h"

#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsSpeed, SettingsDropdown)

void SettingsSpeed::Describe(engine::ClassBuilder<SettingsSpeed>&) {}

int SettingsSpeed::StoredOption() const { return SaveSystem::GetSpeedUnits(); }

void SettingsSpeed::Store(int option) { SaveSystem::SetSpeedUnits(option); }

}  // namespace game
