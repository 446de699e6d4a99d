#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace game {

/// The player-name field: shows the stored name before its first frame and stores each edit
/// that leaves at least one character. An emptied field gets a made-up "user" name that is not
/// stored, so races keep the name stored before.
class SettingsUsername : public engine::Component {
  TARMAC_COMPONENT(SettingsUsername)
 public:
  /// The text input on the same object (taken before the first frame).
  engine::Ref<engine::InputField> field;

  static void Describe(engine::ClassBuilder<SettingsUsername>& c);
  void OnStart() override;

  /// The end of an edit of `input`.
  void UpdateUsername(engine::InputField* input);
  /// Puts the stored name into the field.
  void RefreshUsername();
};

}  // namespace game
