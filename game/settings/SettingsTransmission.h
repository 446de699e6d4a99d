#pragma once
#include "game/settings/SettingsDropdown.h"

namespace game {

/// The transmission type, stored and shown here only.
class SettingsTransmission : public SettingsDropdown {
  TARMAC_COMPONENT(SettingsTransmission)
 public:
  static void Describe(engine::ClassBuilder<SettingsTransmission>& c);

 protected:
  int StoredOption() const override;
  void Store(int option) override;
};

}  // namespace game
