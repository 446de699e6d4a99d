#pragma once
#include <string>

namespace app {

class Runner;

/// `tarmac autoplay --lesson TERRAIN:LEVEL [--reckless]`: from the garage the game started in,
/// enters the career lesson as the level-select panel does (career mode, the terrain, the
/// level), lets the Autopilot drive it and prints what happened until the lesson is passed,
/// failed, or the run's seconds are up. `tarmac play --lesson` only enters it, for the player's
/// own commands.
class AutopilotLesson {
 public:
  /// Seconds of frames allowed for reaching the garage and then the lesson's scene.
  static constexpr double kSceneWaitSeconds = 30.0;

  /// Runs frames until `scene` is the active one (a pending load of it finished) or the
  /// seconds are up; whether it is.
  static bool RunUntilScene(Runner& runner, const std::string& scene, double seconds);
  /// Goes from the first scene to the garage and on into the lesson the options name; false
  /// after printing why not.
  static bool Enter(Runner& runner);
  /// Runs the lesson the runner's options name on a booted runner; kOk when it was passed
  /// (the reckless driver: when it failed), else kFailed.
  static int Run(Runner& runner);
};

}  // namespace app
