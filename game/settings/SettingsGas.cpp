/*
 * Backs the inherited dropdown with the saved gas value; the save is the whole effect of a change
 * here.
 */
#include "game/settings/SettingsGas.h"

#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsGas, SettingsDropdown)

void SettingsGas::Describe(engine::ClassBuilder<SettingsGas>&) {}

int SettingsGas::StoredOption() const { return SaveSystem::GetGas(); }

void SettingsGas::Store(int option) { SaveSystem::SetGas(option); }

}  // namespace game
