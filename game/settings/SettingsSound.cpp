#include "game/settings/SettingsSound.h"

#include "engine/audio/AudioListener.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsSound, SettingsDropdown)

void SettingsSound::Describe(engine::ClassBuilder<SettingsSound>&) {}

int SettingsSound::StoredOption() const { return SaveSystem::IsSoundOn() ? 1 : 0; }

void SettingsSound::Store(int option) {
  SaveSystem::SetSound(option);
  Apply();
}

void SettingsSound::Started() { Apply(); }

void SettingsSound::Apply() {
  const bool on = SaveSystem::IsSoundOn();
  // Setting the dropdown back to 0 after an odd option fires the handler once more, which
  // stores the 0.
  if (dropdown) dropdown->SetValue(on ? 1 : 0);
  engine::AudioListener::volume = on ? 1.0f : 0.0f;
}

}  // namespace game
