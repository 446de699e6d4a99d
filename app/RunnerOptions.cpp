/*
 * Turns the command line into a filled RunnerOptions in two stages. Parse reads the arguments in
 * one pass, then checks which options go with which command, splits the TERRAIN:NUMBER values and
 * fills in the defaults that depend on what was typed. It works on a local object and hands it
 * over only on success. FitContent is the second stage and needs the content loaded, because only
 * then can a city's lessons be counted. Both report the first problem found through the error
 * string.
 */
#include "app/RunnerOptions.h"

#include <climits>
#include <cstdlib>

#include "app/RunnerText.h"
#include "game/driving/GameplayMode.h"
#include "game/driving/LevelsManager.h"

namespace app {
namespace {

constexpr int kMaxFps = 1000;
/// A day of frames is more than any run needs; a larger figure is a typing slip.
constexpr double kMaxAutoplaySeconds = 86400.0;
/// How long a lesson may take unless --seconds says.
constexpr double kLessonSeconds = 900.0;
/// The highest map card number --race takes (the race screen shows fewer).
constexpr std::int64_t kMaxRaceMap = 99;
/// The highest challenge number --challenge takes (a city has fewer).
constexpr std::int64_t kMaxChallenge = 99;

// getenv gives null for an unset variable, which must not reach the std::string constructor. Unset
// and empty therefore look the same to the caller, and DefaultSaveDir moves on in both cases.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

// On false, the caller's options are as they were and only the error has been written. The order
// of the checks after the loop matters: later ones rely on the command being known and on the
// lesson, career and race having been settled.
bool RunnerOptions::Parse(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
  RunnerOptions parsed;
  parsed.contentDir = TARMAC_CONTENT_DIR;
  // These flags remember that an option was typed, which the value alone cannot show: seconds is
  // 15 both by default and after "--seconds 15", yet only the typed one may keep a lesson from
  // getting 900.
  bool saveGiven = false;
  bool scriptGiven = false;
  bool secondsGiven = false;
  bool levelsGiven = false;
  std::vector<std::string> positional;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options that take a value read the next argument.
    auto value = [&](std::string& into) {
      // Only a missing argument is refused here. The next one is taken as it stands, even if it
      // starts with a dash or is empty, so any further demand on the value is up to the option's
      // own branch.
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      // Moving i on here keeps the loop from reading the value again as an option or command. The
      // reference arg was bound before the step, so error texts still name the option.
      into = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (arg == "--verbose") {
      parsed.verbose = true;
    } else if (arg == "--save") {
      if (!value(parsed.saveDir)) return false;
      if (parsed.saveDir.empty()) {
        error = "--save needs a folder";
        return false;
      }
      saveGiven = true;
    } else if (arg == "--content") {
      if (!value(parsed.contentDir)) return false;
    } else if (arg == "--fps") {
      std::int64_t fps = 0;
      if (!value(text)) return false;
      // The number is read as 64 bits and held to the range first, so the narrowing cast below
      // cannot change it.
      if (!RunnerText::ToInt(text, 1, kMaxFps, fps)) {
        error = "--fps needs a whole number from 1 to " + std::to_string(kMaxFps) + ", not \"" + text + "\"";
        return false;
      }
      parsed.fps = static_cast<int>(fps);
    } else if (arg == "--seed") {
      std::int64_t seed = 0;
      if (!value(text)) return false;
      // The upper bound is the largest 32-bit unsigned value, so each accepted seed survives the
      // cast unchanged.
      if (!RunnerText::ToInt(text, 0, 0xFFFFFFFFll, seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
        return false;
      }
      parsed.seed = static_cast<std::uint32_t>(seed);
    } else if (arg == "--set") {
      if (!value(text)) return false;
      // The first equals sign divides the pair, so the value may contain more of them: "A=b=c"
      // gives A and "b=c". "A=" stores an empty value, while "=b" is refused for want of a name.
      const std::size_t eq = text.find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--set needs NAME=VALUE, not \"" + text + "\"";
        return false;
      }
      parsed.settings.emplace_back(text.substr(0, eq), text.substr(eq + 1));
    } else if (arg == "--script") {
      if (!value(parsed.script)) return false;
      scriptGiven = true;
    } else if (arg == "--seconds") {
      if (!value(text)) return false;
      if (!RunnerText::ToNumber(text, 0.0, kMaxAutoplaySeconds, parsed.seconds)) {
        error = "--seconds needs a number from 0 to 86400, not \"" + text + "\"";
        return false;
      }
      secondsGiven = true;
    } else if (arg == "--lesson") {
      if (!value(parsed.lesson)) return false;
    } else if (arg == "--scene") {
      if (!value(parsed.scene)) return false;
    } else if (arg == "--career") {
      if (!value(parsed.career)) return false;
    } else if (arg == "--levels") {
      std::int64_t levels = 0;
      if (!value(text)) return false;
      // The city's lessons are counted once the content is loaded (FitContent).
      if (!RunnerText::ToInt(text, 1, INT_MAX, levels)) {
        error = "--levels needs a whole number from 1 to the city's number of lessons, not \"" + text + "\"";
        return false;
      }
      parsed.careerLevels = static_cast<int>(levels);
      levelsGiven = true;
    } else if (arg == "--race") {
      std::int64_t map = 0;
      if (!value(text)) return false;
      if (!RunnerText::ToInt(text, 0, kMaxRaceMap, map)) {
        error = "--race needs a map card number from 0 to " + std::to_string(kMaxRaceMap) + ", not \"" + text + "\"";
        return false;
      }
      parsed.race = static_cast<int>(map);
    } else if (arg == "--challenge") {
      if (!value(parsed.challenge)) return false;
    } else if (arg == "--reckless") {
      parsed.reckless = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is too short for this branch and is kept as a positional argument. Something
      // like "-5" does end here, unless an option before it has already taken it as its value.
      error = "unknown option " + arg;
      return false;
    } else {
      positional.push_back(arg);
    }
  }

  // Help is settled before the command and save folder checks, so it works with no command and
  // with no home directory set. A bad option or value anywhere on the line has already returned
  // false from the loop.
  if (parsed.help) {
    options = std::move(parsed);
    return true;
  }
  if (positional.empty()) {
    error = "no command given";
    return false;
  }
  // The first positional argument is the command wherever it stood among the options. What is left
  // are keys for prefs, and an error for the other two commands.
  parsed.command = positional.front();
  positional.erase(positional.begin());
  if (parsed.command != "play" && parsed.command != "autoplay" && parsed.command != "prefs") {
    error = "unknown command \"" + parsed.command + "\"";
    return false;
  }
  if (parsed.command == "prefs") {
    parsed.keys = std::move(positional);
  } else if (!positional.empty()) {
    error = parsed.command + " takes no argument \"" + positional.front() + "\"";
    return false;
  }
  if (scriptGiven && parsed.command != "play") {
    error = "--script belongs to play";
    return false;
  }
  if (secondsGiven && parsed.command != "autoplay") {
    error = "--seconds belongs to autoplay";
    return false;
  }
  if (!parsed.lesson.empty() || parsed.reckless) {
    // A lesson goes with autoplay or play, reckless driving with autoplay alone. For "play
    // --lesson Terrain1:0" the bracket is false and the line passes; adding --reckless makes it
    // true and the line is refused.
    if (parsed.command != "autoplay" && (parsed.reckless || parsed.command != "play")) {
      error = parsed.reckless ? "--reckless belongs to autoplay" : "--lesson belongs to autoplay and play";
      return false;
    }
    if (parsed.lesson.empty()) {
      error = "--reckless needs --lesson";
      return false;
    }
    // Searching from the right makes the last colon the divider, so "A:B:3" would mean scene "A:B"
    // and level 3. A colon in first place would leave the scene empty and is refused below.
    const std::size_t colon = parsed.lesson.rfind(':');
    std::int64_t level = 0;
    if (colon == std::string::npos || colon == 0 ||
        !RunnerText::ToInt(parsed.lesson.substr(colon + 1), 0, INT_MAX, level)) {
      error = "--lesson needs TERRAIN:LEVEL with a level from 0 to the city's last (as Terrain1:0), not \"" +
              parsed.lesson + "\"";
      return false;
    }
    parsed.lessonScene = parsed.lesson.substr(0, colon);
    parsed.lessonLevel = static_cast<int>(level);
    if (!secondsGiven) parsed.seconds = kLessonSeconds;
  }
  // Either half of the test can fail the option, and the message is picked by the command first:
  // under autoplay the user reads that --scene belongs to play, even if --lesson was given as
  // well.
  if (!parsed.scene.empty() && (parsed.command != "play" || !parsed.lesson.empty())) {
    error = parsed.command != "play" ? "--scene belongs to play" : "--scene cannot be used with --lesson";
    return false;
  }
  // levelsGiven is tested because careerLevels holds 2 even when nothing was typed, so its value
  // cannot show that --levels was used.
  if ((!parsed.career.empty() || levelsGiven) && parsed.command != "autoplay") {
    error = parsed.career.empty() ? "--levels belongs to autoplay" : "--career belongs to autoplay";
    return false;
  }
  if (!parsed.career.empty() && !parsed.lesson.empty()) {
    error = "--career and --lesson cannot be used together";
    return false;
  }
  // Card 0 is a real choice, so "no race" is -1 and the tests compare with zero instead of looking
  // for a non-zero value.
  if (parsed.race >= 0 && (parsed.command != "autoplay" || !parsed.lesson.empty() || !parsed.career.empty())) {
    error = parsed.command != "autoplay" ? "--race belongs to autoplay" : "--race cannot be used with --lesson or --career";
    return false;
  }
  if (parsed.race >= 0 && !secondsGiven) parsed.seconds = kLessonSeconds;
  if (!parsed.challenge.empty()) {
    // The lesson, career, race and challenge runs exclude one another. Each block rejects the
    // kinds handled before it, so a new kind of run has to be added to the checks that follow it
    // too.
    if (parsed.command != "autoplay" || !parsed.lesson.empty() || !parsed.career.empty() || parsed.race >= 0) {
      error = parsed.command != "autoplay" ? "--challenge belongs to autoplay"
                                           : "--challenge cannot be used with --lesson, --career or --race";
      return false;
    }
    const std::size_t colon = parsed.challenge.rfind(':');
    std::int64_t number = 0;
    if (colon == std::string::npos || colon == 0 ||
        !RunnerText::ToInt(parsed.challenge.substr(colon + 1), 0, kMaxChallenge, number)) {
      error = "--challenge needs TERRAIN:N with N from 0 to " + std::to_string(kMaxChallenge) +
              " (as Terrain1:0), not \"" + parsed.challenge + "\"";
      return false;
    }
    parsed.challengeScene = parsed.challenge.substr(0, colon);
    parsed.challengeNumber = static_cast<int>(number);
    if (!secondsGiven) parsed.seconds = kLessonSeconds;
  }
  // The main road: a bare autoplay plays the first city's career from the garage.
  if (parsed.command == "autoplay" && parsed.race < 0 && parsed.lesson.empty() && parsed.career.empty() &&
      parsed.challenge.empty() &&
      (levelsGiven || !secondsGiven))
    parsed.career = "Terrain1";
  // This has to come after the default career is chosen, so that a bare "autoplay" gets 900
  // seconds as well. "autoplay --seconds 20" leaves the career empty and keeps 20, while "autoplay
  // --levels 3 --seconds 20" plays Terrain1 with 20.
  if (!parsed.career.empty() && !secondsGiven) parsed.seconds = kLessonSeconds;
  // The environment is consulted only when --save is absent, so a run that names its folder needs
  // neither variable.
  if (!saveGiven) {
    parsed.saveDir = DefaultSaveDir();
    if (parsed.saveDir.empty()) {
      error = "no save folder: set --save DIR (neither XDG_DATA_HOME nor HOME is set)";
      return false;
    }
  }
  options = std::move(parsed);
  return true;
}

// Lesson levels count from 0 but careerLevels is an amount, hence the two different comparisons.
// With 3 lessons, level 2 fits and level 3 does not, while --levels 3 fits and 4 does not. The
// default of 2 levels is checked in the same way as a typed number.
bool RunnerOptions::FitContent(std::string& error) const {
  // A name that is no city is told of where the city is entered.
  auto lessonsOf = [](const std::string& scene) {
    // The -1 for an unknown name makes both checks below skip themselves, so this method returns
    // true for it.
    return game::GameplayMode::TerrainNumber(scene) < 0 ? -1 : game::LevelsManager::LayoutCount(scene);
  };
  if (!lessonScene.empty()) {
    const int count = lessonsOf(lessonScene);
    if (count >= 0 && lessonLevel >= count) {
      error = "--lesson needs TERRAIN:LEVEL with a level from 0 to " + std::to_string(count - 1) + " (the last of " +
              lessonScene + "), not \"" + lesson + "\"";
      return false;
    }
  }
  if (!career.empty()) {
    const int count = lessonsOf(career);
    if (count >= 0 && careerLevels > count) {
      error = "--levels needs a whole number from 1 to " + std::to_string(count) + " (the lessons of " + career +
              "), not \"" + std::to_string(careerLevels) + "\"";
      return false;
    }
  }
  return true;
}

// Only puts the path together; no folder is created or looked for here. HOME is read from the
// environment because "~" is shorthand of the shell and means nothing inside a path string.
std::string RunnerOptions::DefaultSaveDir() {
  const std::string data = Env("XDG_DATA_HOME");
  if (!data.empty()) return data + "/tarmac";
  const std::string home = Env("HOME");
  if (!home.empty()) return home + "/.local/share/tarmac";
  return "";
}

// The pieces join into one string literal, so the pointer stays valid for the whole run and must
// not be freed. The defaults quoted in it, such as 60 frames and 2 levels, are typed by hand and
// have to be changed together with the fields.
const char* RunnerOptions::Usage() {
  return "usage: tarmac [options] <command>\n"
         "commands:\n"
         "  play [--script FILE] [--lesson TERRAIN:LEVEL | --scene NAME]\n"
         "                           play from the build's first scene (or in a career lesson, or in\n"
         "                           the build scene NAME once the garage is reached, as EffectsViewer),\n"
         "                           reading commands from FILE or standard input (\"help\" lists them)\n"
         "  autoplay [--career TERRAIN] [--levels N]\n"
         "                           the main road: from the garage's buttons into the city's career\n"
         "                           (default Terrain1), its levels from 1 driven by the autopilot and\n"
         "                           passed one after the other (default 2), then back to the garage\n"
         "  autoplay --seconds S     run S seconds of frames from the first scene\n"
         "  autoplay --lesson TERRAIN:LEVEL [--reckless]\n"
         "                           drive a career lesson (as Terrain1:0) with the autopilot;\n"
         "                           --reckless breaks the rules on purpose\n"
         "  autoplay --race N        race on map card N of the race screen against an opponent's record\n"
         "                           from the game server, driven to the finish by the autopilot\n"
         "  autoplay --challenge TERRAIN:N\n"
         "                           in the city's free drive, drive into challenge N (as Terrain1:0)\n"
         "                           and run it through its checkpoints with the autopilot\n"
         "  prefs [KEY...]           print the save's stored values: key, type, value\n"
         "  prefs --set KEY=VALUE    first store VALUE under KEY (repeatable; a stored key keeps its type)\n"
         "options:\n"
         "  --save DIR               save folder (default $XDG_DATA_HOME/tarmac or ~/.local/share/tarmac)\n"
         "  --content DIR            the game's content folder\n"
         "  --fps N                  frames per second of the fixed frame time (default 60)\n"
         "  --seed N                 seed of the random source, for a repeatable run (default: a\n"
         "                           fresh seed from the system's entropy each run)\n"
         "  --set NAME=VALUE         override a setting (repeatable); with prefs, edit the save\n"
         "  --verbose                print every log line\n"
         "  --help                   print this text\n";
}

}  // namespace app
