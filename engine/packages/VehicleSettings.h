#pragma once

#include "engine/packages/MobileControlMode.h"

namespace engine {

/// Settings of the vehicle-physics package that hold for every vehicle of the process.
class VehicleSettings {
 public:
  /// The on-screen control scheme the driving HUD offers (touch buttons until changed).
  static MobileControlMode mobileControlMode() { return mode_; }
  /// Switches the scheme; a number outside 0..3 is logged and the scheme kept.
  static void SetMobileControlMode(int mode);
  /// Back to touch buttons (tests).
  static void Reset() { mode_ = MobileControlMode::TouchButtons; }

 private:
  static inline MobileControlMode mode_ = MobileControlMode::TouchButtons;
};

}  // namespace engine
