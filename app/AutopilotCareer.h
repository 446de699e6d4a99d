#pragma once

namespace app {

class Runner;

/// `tarmac autoplay [--career TERRAIN] [--levels N]`, the main road: from the garage the game
/// started in it goes through the garage's own buttons (play, the city's career, level 1 on the
/// level-select page), lets the Autopilot drive each lesson, and on the pass dialog takes
/// "next" into the following level until N are passed, then "exit" back to the garage. It
/// prints a short account of each step: the screen, the lesson's messages, mistakes and money.
class AutopilotCareer {
 public:
  /// Seconds of frames allowed for a screen, a dialog or a scene to come.
  static constexpr double kScreenWaitSeconds = 30.0;

  /// Plays the run on a booted runner; kOk when every level was passed and the garage reached.
  static int Run(Runner& runner);
};

}  // namespace app
