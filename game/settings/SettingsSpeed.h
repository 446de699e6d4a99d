#pragma once
#include "game/settings/SettingsDropdown.h"

namespace game {

/// The speed unit, stored and shown here only.
class SettingsSpeed : public SettingsDropdown {
  TARMAC_COMPONENT(SettingsSpeed)
 public:
  static void Describe(engine::ClassBuilder<SettingsSpeed>& c);

 protected:
  int StoredOption() const override;
  void Store(int option) override;
};

}  // namespace game
