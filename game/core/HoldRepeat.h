#pragma once

namespace game {

/// The garage's hold-to-repeat rule for plus and minus buttons: the press itself steps once
/// (the button's click); while held, a further step is due on every fifth frame from the tenth
/// frame of the hold. Call `Tick` once a frame.
class HoldRepeat {
 public:
  /// First frame of a hold that repeats, and the repeat period in frames.
  static constexpr int kThreshold = 10;
  static constexpr int kRepeatFrames = 5;

  /// Counts a frame of the hold (or ends it when `pressed` is false); true when a step is due.
  bool Tick(bool pressed) {
    if (!pressed) {
      frames_ = 0;
      return false;
    }
    ++frames_;
    return frames_ >= kThreshold && frames_ % kRepeatFrames == 0;
  }
  /// Frames of the current hold so far.
  int frames() const { return frames_; }

 private:
  int frames_ = 0;
};

}  // namespace game
