#pragma once
#include "game/settings/SettingsDropdown.h"

namespace game {

/// Sound on (option 1) or off: the whole game's audio follows through the master volume. Any
/// option other than 1 reads as off and the dropdown goes back to 0.
class SettingsSound : public SettingsDropdown {
  TARMAC_COMPONENT(SettingsSound)
 public:
  static void Describe(engine::ClassBuilder<SettingsSound>& c);

 protected:
  int StoredOption() const override;
  void Store(int option) override;
  void Started() override;

 private:
  /// The dropdown and the master volume follow the stored value.
  void Apply();
};

}  // namespace game
