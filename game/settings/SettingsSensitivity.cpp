/*
 * Keeps one slider and the saved sensitivity in step: OnStart and OnEnable read the save into the
 * slider, and the listener added in OnStart writes each change back.
 */
#include "game/settings/SettingsSensitivity.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SettingsSensitivity, engine::Component)

void SettingsSensitivity::Describe(engine::ClassBuilder<SettingsSensitivity>& c) {
  c.Method("ValueChangeCheck", &SettingsSensitivity::ValueChangeCheck).Method("Destroy", &SettingsSensitivity::Destroy);
}

void SettingsSensitivity::OnStart() {
  slider = gameObject().GetComponent<engine::Slider>();
  if (!slider) {
    engine::Log::Warning(gameObject().name() + ": a sensitivity setting without a slider");
    return;
  }
  // Set before the listener is added, so showing the stored value at start does not store it
  // again.
  slider->SetValue(SaveSystem::GetSensitivity());
  slider->onValueChanged.AddListener([this](float) { ValueChangeCheck(); });
}

void SettingsSensitivity::OnEnable() {
  // The slider is still empty if this runs before OnStart has taken it.
  if (slider) slider->SetValue(SaveSystem::GetSensitivity());
}

void SettingsSensitivity::ValueChangeCheck() {
  if (slider) SaveSystem::SetSensitivity(slider->value());
}

void SettingsSensitivity::Destroy() {
  if (slider) slider->onValueChanged.RemoveAllListeners();
}

}  // namespace game
