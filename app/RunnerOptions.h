#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// What the command line asked for. Global options may stand before or after the command
/// (`tarmac autoplay --save DIR` and `tarmac --save DIR autoplay` mean the same).
class RunnerOptions {
 public:
  /// The save folder; the store is <saveDir>/prefs.sqlite.
  std::string saveDir;
  /// The designers' data (project.json, scenes/, resources/).
  std::string contentDir;
  /// Frames per second of the fixed frame time.
  int fps = 60;
  /// `--seed N`: the random source's seed, for a repeatable run; none = the system's entropy.
  std::optional<std::uint32_t> seed;
  /// `--set NAME=VALUE` pairs in the order given; applied after the project's settings (with prefs:
  /// written to the save instead).
  std::vector<std::pair<std::string, std::string>> settings;
  /// Print every log line, the event bus's too.
  bool verbose = false;
  /// `--help`: print the usage and stop.
  bool help = false;
  /// "play", "autoplay" or "prefs".
  std::string command;
  /// play: the command file; empty = standard input.
  std::string script;
  /// autoplay: seconds of frames to run (a lesson: at most this long, 900 s unless given).
  double seconds = 15.0;
  /// autoplay: the career lesson the autopilot drives, as "Terrain1:0"; empty = run frames only.
  std::string lesson;
  /// autoplay --lesson: the scene and level read from `lesson`.
  std::string lessonScene;
  int lessonLevel = 0;
  /// autoplay --lesson: drive against every rule on purpose.
  bool reckless = false;
  /// autoplay: the city whose career the autopilot plays from the garage's buttons, level 1
  /// first (the default run: "Terrain1"); empty with --lesson or --seconds alone.
  std::string career;
  /// autoplay --career: how many levels it plays in a row.
  int careerLevels = 2;
  /// autoplay --race: the map card of the race screen the autopilot races on; -1 = no race.
  int race = -1;
  /// autoplay --challenge: the free-drive challenge the autopilot runs, as "Terrain1:0"; empty = none.
  std::string challenge;
  /// autoplay --challenge: the city and the challenge's number read from `challenge`.
  std::string challengeScene;
  int challengeNumber = 0;
  /// play --scene: the build scene played in, entered from the garage once the launch is done
  /// (as the effect viewer, which no button leads to); empty = the garage the game goes to.
  std::string scene;
  /// prefs: the keys asked for; empty = all of them.
  std::vector<std::string> keys;

  /// Reads the arguments after the program's name. Bad usage: false, with `error` saying why.
  static bool Parse(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);
  /// The lesson options against the loaded content, whose terrains hold the lessons (a level
  /// past the city's last, more levels than it has): false, with `error` saying why.
  bool FitContent(std::string& error) const;
  /// $XDG_DATA_HOME/tarmac, else ~/.local/share/tarmac; "" when neither variable is set.
  static std::string DefaultSaveDir();
  /// The usage text printed for --help and bad usage.
  static const char* Usage();
};

}  // namespace app
