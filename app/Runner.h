#pragma once
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/FramePacer.h"
#include "app/RunnerCommands.h"
#include "app/RunnerOptions.h"

namespace engine {
class Engine;
class Preferences;
}  // namespace engine

namespace app {

/// The `tarmac` program: plays the game headless from the build's first scene with a save
/// folder, at a fixed frame time, and prints what a player would see in the log.
/// play reads commands (RunnerCommands), autoplay runs frames, prefs prints the save.
class Runner {
 public:
  /// Exit codes.
  static constexpr int kOk = 0;
  static constexpr int kFailed = 1;
  static constexpr int kBadUsage = 2;

  /// The runner's lines go to `out`; usage complaints to `err`.
  Runner(std::ostream& out, std::ostream& err);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  /// Runs the command line (the arguments after the program's name); returns the exit code.
  int Main(const std::vector<std::string>& args);

  /// One line of the runner's own output; control characters in it are printed escaped, so
  /// no outside text (a name, a reply) can move the terminal's cursor or forge a line.
  void Print(std::string_view line);
  /// Runs frames at the fixed frame time, stopping early when the game asks to quit. Every frame
  /// the runner runs, in any loop, keeps pace with the wall clock while a reply is awaited
  /// (FramePacer).
  void RunFrames(int count);
  /// Runs frames until `seconds` of unscaled time have passed (or the game asks to quit).
  void RunSeconds(double seconds);
  /// Prints the news of the frames just run: a scene change, the game asking to quit.
  void Step();
  /// Prints the state lines: scene and build index, time scale, frames run, master volume, the
  /// garage's panel, money and gold, and in a lesson its mistakes.
  void PrintState();
  /// Ends the command loop after the current command.
  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  const RunnerOptions& options() const { return options_; }
  /// Seconds of one frame (1 / --fps).
  double frameSeconds() const { return 1.0 / options_.fps; }
  RunnerCommands& commands() { return commands_; }

 private:
  int Play();
  int Autoplay();
  int Prefs();
  /// Stores `text` under `key` of the save for `prefs --set`; false (printed) when it does not fit the key's type.
  bool EditPref(const std::string& key, const std::string& text);
  /// Creates the save folder and opens its store; false after printing why not.
  bool OpenSave();
  /// Starts the engine, loads the content and the build's first scene; false after printing why.
  bool Boot();
  /// play --scene: from the first scene to the garage, then into the build scene the options
  /// name; false after printing why not.
  bool EnterScene();
  /// Shuts the engine down (which commits the store), then closes the store.
  void Close();
  void PrintError(std::string_view text);
  /// Tells a usage fault with the usage text on the complaints stream; the bad-usage exit code.
  int BadUsage(const std::string& error);
  /// One line of fields separated by tabs (`key<TAB>type<TAB>value`), each field escaped.
  void PrintFields(std::initializer_list<std::string_view> fields);

  std::ostream& out_;
  std::ostream& err_;
  RunnerOptions options_;
  RunnerCommands commands_;
  std::unique_ptr<engine::Preferences> store_;
  /// Declared before the engine, so it outlives the engine that calls it.
  FramePacer pacer_;
  std::unique_ptr<engine::Engine> engine_;
  /// The scene last reported, so a change is printed once.
  std::string shownScene_;
  bool quit_ = false;
};

}  // namespace app
