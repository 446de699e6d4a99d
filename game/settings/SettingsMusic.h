#pragma once
#include "game/settings/SettingsDropdown.h"

namespace game {

/// Music on (option 1) or off (any other option, which is stored as it is and reads as off); a
/// change raises "RefreshMusic" after storing.
class SettingsMusic : public SettingsDropdown {
  TARMAC_COMPONENT(SettingsMusic)
 public:
  static void Describe(engine::ClassBuilder<SettingsMusic>& c);

 protected:
  int StoredOption() const override;
  void Store(int option) override;
};

}  // namespace game
