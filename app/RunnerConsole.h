#pragma once
#include <ostream>
#include <string_view>

#include "engine/core/Log.h"

namespace app {

/// Prints the engine's log to the player while it lives: messages, dialogs and money as they
/// are, warnings after "warning: ", errors after "error: ". Debug lines (the game's developer
/// traces) and the event bus's "Call X event." lines are chatter for developers, printed only
/// when verbose.
class RunnerConsole {
 public:
  RunnerConsole(std::ostream& out, bool verbose);
  ~RunnerConsole();
  RunnerConsole(const RunnerConsole&) = delete;
  RunnerConsole& operator=(const RunnerConsole&) = delete;

  /// The line as printed, or "" when it is not printed at this verbosity.
  static std::string Format(const engine::LogLine& line, bool verbose);
  /// True for the event bus's own trace line ("Call X event.").
  static bool IsEventTrace(std::string_view text);

 private:
  std::ostream& out_;
  bool verbose_;
  int sinkId_;
};

}  // namespace app
