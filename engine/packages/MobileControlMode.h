#pragma once

namespace engine {

/// How a phone player steers: the numbers are the stored steering option's values (0 to 2)
/// and the joystick (3).
enum class MobileControlMode : int { TouchButtons = 0, Tilt = 1, SteeringWheel = 2, Joystick = 3 };

}  // namespace engine
