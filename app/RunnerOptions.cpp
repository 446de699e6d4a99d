#include "app/RunnerOptions.h"

#include <cstdlib>

#include "app/RunnerText.h"

namespace app {
namespace {

constexpr int kMaxFps = 1000;
/// A day of frames is more than any run needs; a larger figure is a typing slip.
constexpr double kMaxAutoplaySeconds = 86400.0;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

bool RunnerOptions::Parse(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
  RunnerOptions parsed;
  parsed.contentDir = TARMAC_CONTENT_DIR;
  bool saveGiven = false;
  bool scriptGiven = false;
  bool secondsGiven = false;
  std::vector<std::string> positional;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options that take a value read the next argument.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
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
      if (!RunnerText::ToInt(text, 1, kMaxFps, fps)) {
        error = "--fps needs a whole number from 1 to " + std::to_string(kMaxFps) + ", not \"" + text + "\"";
        return false;
      }
      parsed.fps = static_cast<int>(fps);
    } else if (arg == "--seed") {
      std::int64_t seed = 0;
      if (!value(text)) return false;
      if (!RunnerText::ToInt(text, 0, 0xFFFFFFFFll, seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
        return false;
      }
      parsed.seed = static_cast<std::uint32_t>(seed);
    } else if (arg == "--set") {
      if (!value(text)) return false;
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
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else {
      positional.push_back(arg);
    }
  }

  if (parsed.help) {
    options = std::move(parsed);
    return true;
  }
  if (positional.empty()) {
    error = "no command given";
    return false;
  }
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

std::string RunnerOptions::DefaultSaveDir() {
  const std::string data = Env("XDG_DATA_HOME");
  if (!data.empty()) return data + "/tarmac";
  const std::string home = Env("HOME");
  if (!home.empty()) return home + "/.local/share/tarmac";
  return "";
}

const char* RunnerOptions::Usage() {
  return "usage: tarmac [options] <command>\n"
         "commands:\n"
         "  play [--script FILE]     play from the build's first scene, reading commands from FILE\n"
         "                           or standard input (type \"help\" for the list)\n"
         "  autoplay [--seconds S]   run S seconds of frames from the first scene (default 15)\n"
         "  prefs [KEY...]           print the save's stored values: key, type, value\n"
         "options:\n"
         "  --save DIR               save folder (default $XDG_DATA_HOME/tarmac or ~/.local/share/tarmac)\n"
         "  --content DIR            the game's content folder\n"
         "  --fps N                  frames per second of the fixed frame time (default 60)\n"
         "  --seed N                 seed of the random source (default 1)\n"
         "  --set NAME=VALUE         override a setting (repeatable)\n"
         "  --verbose                print every log line\n"
         "  --help                   print this text\n";
}

}  // namespace app
