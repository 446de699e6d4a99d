#pragma once
#include <string>
#include <utility>
#include <vector>

namespace tarmac::test {

/// Runs the real `tarmac` binary as a child process, as a player's shell would, and collects
/// what it printed (standard output and error together, in order) and its exit code.
class RunnerProcess {
 public:
  struct Result {
    /// The exit code; -1 when the process was killed (time-out) or died of a signal.
    int exitCode = -1;
    std::string output;
    bool timedOut = false;
  };

  /// `args` follow the program's name; `input` is fed on standard input, then closed; `env`
  /// adds or replaces environment variables. The child is killed after `timeoutSeconds`.
  static Result Run(const std::vector<std::string>& args, const std::string& input = "",
                    const std::vector<std::pair<std::string, std::string>>& env = {},
                    double timeoutSeconds = 60.0);
};

}  // namespace tarmac::test
