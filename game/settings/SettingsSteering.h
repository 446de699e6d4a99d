#pragma once
#include "game/settings/SettingsDropdown.h"

namespace game {

/// The steering option (0 touch buttons, 1 tilt, 2 steering wheel), which the driving scene
/// turns into the vehicle's control mode.
class SettingsSteering : public SettingsDropdown {
  TARMAC_COMPONENT(SettingsSteering)
 public:
  static void Describe(engine::ClassBuilder<SettingsSteering>& c);

 protected:
  int StoredOption() const override;
  void Store(int option) override;
};

}  // namespace game
