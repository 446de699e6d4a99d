#pragma once

namespace engine {

/// Which blinkers of a vehicle flash; the numbers are what content and the game compare with.
enum class IndicatorState : int { Off = 0, Right = 1, Left = 2, All = 3 };

}  // namespace engine
