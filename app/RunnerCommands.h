#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Runner;

/// The commands `tarmac play` understands, one per line. Each is a name, a usage line and a
/// handler; adding one is one `Add` line in the constructor.
class RunnerCommands {
 public:
  /// A command's arguments, after its name.
  using Args = std::vector<std::string>;
  /// Carries the command out; returns "" on success, else why it failed (printed as an error).
  using Handler = std::function<std::string(Runner& runner, const Args& args)>;

  /// The built-in commands: frames, wait, state, quit, help.
  RunnerCommands();
  /// Not copied: the help command refers to its own table.
  RunnerCommands(const RunnerCommands&) = delete;
  RunnerCommands& operator=(const RunnerCommands&) = delete;

  void Add(std::string name, std::string usage, Handler handler);
  /// Runs one line: blank lines and "#" comments do nothing. Returns "" or the error.
  std::string Execute(Runner& runner, std::string_view line) const;
  /// "usage" lines of every command, sorted by name (the help command).
  std::vector<std::string> Usages() const;

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace app
