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

class TempDir;

/// Plays `script` (command lines) with `tarmac play --lesson LESSON` ("Terrain1:0") on the game's
/// own content, with a fresh save folder in `dir`.
RunnerProcess::Result PlayLesson(const TempDir& dir, const std::string& lesson, const std::string& script);

/// Whether `text` stands somewhere in what the runner printed.
inline bool Has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

/// A city opens in slow motion (from 1 s to 6 s of real time) while the player stands beside the
/// car: scripts that time their driving wait it out on foot first.
inline const std::string kPastTheIntro = "wait 6.5\n";

/// Script lines that bring a run of a save from its second run on into the garage's main menu,
/// past the rate dialog that greets it.
inline constexpr const char* kPastTheRateDialog =
    "frames 3\n"
    "frames 3\n"
    "tap \"NOT NOW\"\n"
    "tap CLOSE\n";

}  // namespace tarmac::test
