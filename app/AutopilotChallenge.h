#pragma once

namespace app {

class Runner;

/// `tarmac autoplay --challenge TERRAIN:N`: from the garage the game started in, goes through the
/// garage's buttons (play, the city's free drive) into the city, lets the Autopilot drive into
/// the start zone of challenge N (counted from 0), reads its information, taps play, waits out
/// the countdown and drives the run through the checkpoints in order, printing the countdown,
/// each checkpoint with the running time, the final time and the reward.
class AutopilotChallenge {
 public:
  /// Speed of the drive to the start zone and of the run, km/h.
  static constexpr float kApproachSpeed = 30.0f;
  static constexpr float kRunSpeed = 40.0f;

  /// Runs the challenge the runner's options name on a booted runner; kOk when the run was
  /// finished and paid, else kFailed.
  static int Run(Runner& runner);
};

}  // namespace app
