#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Dropdown.h"

namespace game {

/// A settings control that is a dropdown on its own object: before its first frame it shows
/// the stored option, and it stores every change at once. The settings differ only in what
/// they read, store and do after storing.
class SettingsDropdown : public engine::Component {
  TARMAC_COMPONENT(SettingsDropdown)
 public:
  /// The dropdown on the same object (taken before the first frame).
  engine::Ref<engine::Dropdown> dropdown;

  static void Describe(engine::ClassBuilder<SettingsDropdown>& c);
  /// Takes the dropdown, listens to it and shows the stored option.
  void OnStart() override;

  /// Stores the dropdown's option (and does the setting's extra effect).
  void myDropdownValueChangedHandler(engine::Dropdown* target);
  /// Removes every listener from the dropdown's value-changed event.
  void Destroy();

 protected:
  SettingsDropdown() = default;
  SettingsDropdown(const SettingsDropdown&) = default;
  /// The option the store holds now.
  virtual int StoredOption() const = 0;
  /// Stores `option` and does what the setting does after storing.
  virtual void Store(int option) = 0;
  /// After the dropdown shows the stored option at start.
  virtual void Started() {}
};

}  // namespace game
