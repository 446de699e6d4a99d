/*
 * Ties a text input to the saved player name: the end of an edit saves the text, and
 * RefreshUsername, also registered by name, reads it back.
 */
#include "game/settings/SettingsUsername.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsUsername, engine::Component)

void SettingsUsername::Describe(engine::ClassBuilder<SettingsUsername>& c) {
  c.Method("RefreshUsername", &SettingsUsername::RefreshUsername);
}

void SettingsUsername::OnStart() {
  field = gameObject().GetComponent<engine::InputField>();
  if (!field) {
    engine::Log::Warning(gameObject().name() + ": a player-name setting without a text input");
    return;
  }
  field->onEndEdit.AddListener([this](const std::string&) { UpdateUsername(field.get()); });
  RefreshUsername();
}

void SettingsUsername::UpdateUsername(engine::InputField* input) {
  if (!input) return;
  // Returning from this branch keeps the made-up name below for an emptied field only.
  if (!input->text().empty()) {
    SaveSystem::SetUsername(input->text());
    return;
  }
  // A draw of 4200 gives "user4200"; the next RefreshUsername replaces it with the stored name.
  input->SetText("user" + std::to_string(engine::Random::Range(999, 99999)));
}

void SettingsUsername::RefreshUsername() {
  if (field) field->SetText(SaveSystem::GetUsername());
}

}  // namespace game
