#pragma once
#include <cstdint>

namespace game {

/// The garage's hold-to-repeat rule for plus and minus buttons: the press itself steps once
/// (the button's click); while held, a further step is due on every fifth frame from the tenth
/// frame of the hold. The hold ends when the finger lifts, and also when the control's panel
/// hides: a hidden control never hears its finger lift, so a frame without a `Tick` (its
/// component was disabled) ends the hold. An enabled component calls `Tick` once a frame.
class HoldRepeat {
 public:
  /// First frame of a hold that repeats, and the repeat period in frames.
  static constexpr int kThreshold = 10;
  static constexpr int kRepeatFrames = 5;

  /// A finger down on plus (`plus` true) or on minus.
  void Press(bool plus);
  /// The finger lifted.
  void Release();
  /// Turns the repeats of a hold to plus or minus (a plus or minus click aims them).
  void Aim(bool plus) { plus_ = plus; }
  /// Counts a frame of the hold: +1 when a plus step is due, -1 for a minus step, else 0.
  int Tick();
  bool pressed() const { return pressed_; }
  /// The repeats go to plus (else to minus).
  bool plus() const { return plus_; }
  /// Frames of the current hold so far.
  int frames() const { return frames_; }

 private:
  bool pressed_ = false;
  bool plus_ = false;
  int frames_ = 0;
  /// The frame of the last press or tick.
  std::uint64_t lastFrame_ = 0;
};

}  // namespace game
