#pragma once

namespace game {

/// Marks a ValueRange field for a min-max slider when the range is edited; the game never reads
/// it.
struct MinMaxCustomSlider {
  /// Width of the slider in the editor.
  float PropertyWidth = 600.0f;
};

}  // namespace game
