#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

/// The steering sensitivity slider: shows the stored value before its first frame and again each
/// time it is enabled, and stores every change at once.
class SettingsSensitivity : public engine::Component {
  TARMAC_COMPONENT(SettingsSensitivity)
 public:
  /// The slider on the same object (taken before the first frame).
  engine::Ref<engine::Slider> slider;

  static void Describe(engine::ClassBuilder<SettingsSensitivity>& c);
  void OnStart() override;
  void OnEnable() override;

  /// Stores the slider's value.
  void ValueChangeCheck();
  /// Removes every listener from the slider's value-changed event.
  void Destroy();
};

}  // namespace game
