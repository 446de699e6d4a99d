#include "app/RunnerCommands.h"

#include <cstdint>

#include "app/Runner.h"
#include "app/RunnerScreen.h"
#include "app/RunnerText.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiScreen.h"

namespace app {
namespace {

/// Longer waits are typing slips, not plans: a day of frames.
constexpr double kMaxWaitSeconds = 86400.0;
constexpr std::int64_t kMaxFrames = 10'000'000;

std::string Frames(Runner& runner, const RunnerCommands::Args& args) {
  std::int64_t count = 0;
  if (args.size() != 1 || !RunnerText::ToInt(args[0], 0, kMaxFrames, count)) {
    return "frames needs a whole number of frames from 0 to " + std::to_string(kMaxFrames);
  }
  runner.RunFrames(static_cast<int>(count));
  return "";
}

std::string Wait(Runner& runner, const RunnerCommands::Args& args) {
  double seconds = 0;
  if (args.size() != 1 || !RunnerText::ToNumber(args[0], 0.0, kMaxWaitSeconds, seconds)) {
    return "wait needs a number of seconds from 0 to 86400";
  }
  runner.RunSeconds(seconds);
  return "";
}

std::string State(Runner& runner, const RunnerCommands::Args& args) {
  if (!args.empty()) return "state takes no arguments";
  runner.PrintState();
  return "";
}

std::string Quit(Runner& runner, const RunnerCommands::Args& args) {
  if (!args.empty()) return "quit takes no arguments";
  runner.RequestQuit();
  return "";
}

std::string Screen(Runner& runner, const RunnerCommands::Args& args) {
  if (!args.empty()) return "screen takes no arguments";
  const auto lines = RunnerScreen::Lines();
  if (lines.empty()) runner.Print("the screen shows nothing");
  for (const std::string& line : lines) runner.Print(line);
  return "";
}

std::string Tap(Runner& runner, const RunnerCommands::Args& args) {
  if (args.size() != 1) return "tap needs one path or label (quote a label with blanks)";
  engine::SceneObject* target = engine::UiScreen::FindControl(args[0]);
  if (!target) return "nothing shown is called \"" + args[0] + "\" (screen lists what is shown)";
  const std::string path = engine::UiScreen::PathOf(*target);
  const bool landed = engine::UiDriver(runner.frameSeconds()).Click(*target);
  runner.Step();
  if (!landed) return "the tap on " + path + " did not reach it (something covers it, or it is hidden)";
  runner.Print("tapped " + path);
  return "";
}

std::string Hold(Runner& runner, const RunnerCommands::Args& args) {
  std::int64_t frames = 0;
  if (args.size() != 2 || !RunnerText::ToInt(args[1], 1, kMaxFrames, frames))
    return "hold needs a path or label and a number of frames from 1 to " + std::to_string(kMaxFrames);
  engine::SceneObject* target = engine::UiScreen::FindControl(args[0]);
  if (!target) return "nothing shown is called \"" + args[0] + "\" (screen lists what is shown)";
  const std::string path = engine::UiScreen::PathOf(*target);
  const bool landed = engine::UiDriver(runner.frameSeconds()).Hold(*target, static_cast<int>(frames));
  runner.Step();
  if (!landed) return "the hold on " + path + " did not reach it (something covers it, or it is hidden)";
  runner.Print("held " + path + " for " + std::to_string(frames) + " frames");
  return "";
}

}  // namespace

RunnerCommands::RunnerCommands() {
  Add("frames", "frames N        run N frames", Frames);
  Add("wait", "wait SECONDS    run frames for SECONDS of unscaled time", Wait);
  Add("state", "state           print the scene, time scale and frame count", State);
  Add("screen", "screen          list the buttons, texts and sliders shown", Screen);
  Add("tap", "tap PATH|LABEL  tap a button by its path or its label", Tap);
  Add("hold", "hold PATH|LABEL FRAMES  press and hold a control for FRAMES frames, then let go", Hold);
  Add("quit", "quit            stop playing", Quit);
  Add("help", "help            list the commands", [this](Runner& runner, const Args&) {
    for (const std::string& usage : Usages()) runner.Print(usage);
    return std::string();
  });
}

void RunnerCommands::Add(std::string name, std::string usage, Handler handler) {
  commands_.insert_or_assign(std::move(name), Command{std::move(usage), std::move(handler)});
}

std::string RunnerCommands::Execute(Runner& runner, std::string_view line) const {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos || line[first] == '#') return "";
  std::vector<std::string> words;
  std::string error;
  if (!RunnerText::Split(line, words, error)) return error;
  auto found = commands_.find(words.front());
  if (found == commands_.end()) return "unknown command \"" + words.front() + "\" (help lists the commands)";
  const Args args(words.begin() + 1, words.end());
  return found->second.handler(runner, args);
}

std::vector<std::string> RunnerCommands::Usages() const {
  std::vector<std::string> usages;
  for (const auto& [name, command] : commands_) usages.push_back(command.usage);
  return usages;
}

}  // namespace app
