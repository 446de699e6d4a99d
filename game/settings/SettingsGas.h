#pragma once
#include "game/settings/SettingsDropdown.h"

namespace game {

/// The accelerator type, stored and shown here only.
class SettingsGas : public SettingsDropdown {
  TARMAC_COMPONENT(SettingsGas)
 public:
  static void Describe(engine::ClassBuilder<SettingsGas>& c);

 protected:
  int StoredOption() const override;
  void Store(int option) override;
};

}  // namespace game
