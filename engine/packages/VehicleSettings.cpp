/*
 * Checks the range before casting, so a number such as 4 or -1 never reaches mode_ and the current
 * scheme stays.
 */
#include "engine/packages/VehicleSettings.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void VehicleSettings::SetMobileControlMode(int mode) {
  if (mode < 0 || mode > 3) {
    Log::Warning("Vehicle controls: no mobile control mode " + std::to_string(mode) + "; keeping " +
                 std::to_string(static_cast<int>(mode_)));
    return;
  }
  mode_ = static_cast<MobileControlMode>(mode);
}

}  // namespace engine
