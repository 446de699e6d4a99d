#pragma once
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace game::Whirlo {

/// The moving root of the spin wheel's strip. A spin slides it along the world's negative x by
/// a distance of whole strip lengths plus a random extra, following one of the designers' speed
/// curves over 2 s of game time, wrapped into one strip length.
class ListAnimator : public engine::Component {
  TARMAC_COMPONENT(ListAnimator)
 public:
  /// Speed profiles; one is drawn per spin.
  std::vector<engine::AnimationCurve> animCurves;
  /// The profile of the current spin.
  engine::AnimationCurve animCurve;
  /// Length of the strip: slice width times the number of slices.
  float tileSizeX = 0.0f;
  /// World position of the strip before its first frame.
  engine::Vector3 startPosition;
  /// Current offset of the strip, in [0, tileSizeX).
  float newPosition = 0.0f;

  /// Length of a spin in seconds of game time.
  static constexpr float kSpinSeconds = 2.0f;
  /// Extra travel per random step beyond a slice width (so a stop is rarely a slice's edge).
  static constexpr float kStepExtra = 3.0f;

  static void Describe(engine::ClassBuilder<ListAnimator>& c);
  void OnStart() override;

  /// Draws a curve and a random step count and starts the movement.
  void StartSpin();
  /// The movement: `val` units over `animDur` seconds; `delayBeforeAnim` is not used.
  engine::Routine SpinNow(float val, float animDur, float delayBeforeAnim);

  /// An offset wrapped into [0, tileSizeX).
  float Wrap(float offset) const;
};

}  // namespace game::Whirlo
