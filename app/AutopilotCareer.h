#pragma once
#include <string>
#include <string_view>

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

  /// Runs frames until the garage panel at `path` is shown and its switch (with the fade over
  /// the screen) has ended; false after printing why not.
  static bool RunUntilPanel(Runner& runner, const std::string& path);
  /// Declines the rate dialog that greets every garage entry from the second run on, and closes
  /// its follow-up, as a player who came to play does (declining is not stored, so it comes
  /// again next run); true at once when no rate dialog is shown, false after printing why not.
  static bool PastTheRateDialog(Runner& runner);
  /// Taps a control as a player would and names it in the account; false after printing why not.
  static bool Tap(Runner& runner, const std::string& path);
  /// Whether the object at `path` of the active scene is shown.
  static bool Shown(const std::string& path);
  /// The first text under the object at `path` (its own included), as a player reads it.
  static std::string TextUnder(const std::string& path);
  /// The stored money, as the account prints it.
  static std::string Money();
  /// Seconds with one decimal, as the account prints them.
  static std::string Seconds(double s);
  /// A line of the account stamped with the seconds it came at ("[12.3 s] line").
  static std::string Stamped(double s, std::string_view line);
};

}  // namespace app
