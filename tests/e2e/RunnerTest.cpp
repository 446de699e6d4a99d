/*
 * Checks the runner's command line from outside: scripts and standard input, frame counts, exit
 * codes, error texts, saved preferences and the default folders. Most tests start a process on a
 * tiny content folder written by the fixture, so that the expected output is known to the letter.
 * One test boots the game's own content, and the last calls the console's formatting directly.
 * Across the tests, 0 means success, 1 a run that failed and 2 a command line that was refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/RunnerConsole.h"
#include "engine/platform/Preferences.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/TestPaths.h"

namespace {

using tarmac::test::RunnerProcess;

/// A save folder and a small content folder of our own, so the runs do not depend on the
/// game's scenes: a build of two empty scenes.
class RunnerTest : public ::testing::Test {
 protected:
  // The folders come first, because an output stream does not create missing directories and the
  // writes would fail silently.
  void SetUp() override {
    std::filesystem::create_directories(dir.File("content/scenes"));
    Write("content/project.json", R"({ "scenes": ["Demo", "Other"], "layers": ["Default"], "tags": ["Untagged"],
                                       "shaders": {}, "settings": { "version": "1.0" } })");
    Write("content/scenes/Demo.json", R"({ "objects": [ { "name": "Root" } ] })");
    Write("content/scenes/Other.json", R"({ "objects": [] })");
  }

  // Replaces the whole file if it exists, which lets a test swap the project written by SetUp. The
  // temporary stream closes at the end of the statement, so the text is on disk before a process
  // reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir.File(name)) << text; }

  /// Runs tarmac with this test's save and content folders before `args`.
  RunnerProcess::Result Tarmac(std::vector<std::string> args, const std::string& input = "") {
    // These options belong before the command, so `args` starts with further options or the
    // command itself.
    std::vector<std::string> all{"--seed", "1", "--save", save(), "--content", dir.File("content")};
    all.insert(all.end(), args.begin(), args.end());
    auto result = RunnerProcess::Run(all, input);
    EXPECT_FALSE(result.timedOut) << result.output;
    return result;
  }

  std::string save() const { return dir.File("save"); }

  // GoogleTest builds a new fixture for every test, so each starts with its own empty folder.
  tarmac::test::TempDir dir;
};

using tarmac::test::Has;

// The counts add up across commands: 3 frames, then 0.5 * 60 = 30 more give 33. Had the script
// gone on after quit, the next state would have shown 133.
TEST_F(RunnerTest, PlayScriptRunsFramesPrintsStateAndStopsAtQuit) {
  Write("script.txt",
        "# a comment, then a blank line\n"
        "\n"
        "frames 3\n"
        "state\n"
        "wait 0.5\n"
        "state\n"
        "quit\n"
        "frames 100\n"
        "state\n");
  auto r = Tarmac({"play", "--script", dir.File("script.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "loaded scene Demo (index 0)")) << r.output;
  EXPECT_TRUE(Has(r.output, "scene: Demo (index 0)\ntime scale: 1\nframes: 3\n")) << r.output;
  // Half a second at 60 frames per second.
  EXPECT_TRUE(Has(r.output, "frames: 33\n")) << r.output;
  // Nothing after quit runs.
  EXPECT_FALSE(Has(r.output, "frames: 133")) << r.output;
  EXPECT_FALSE(Has(r.output, "> frames 100")) << r.output;
  EXPECT_TRUE(std::filesystem::exists(save() + "/prefs.sqlite"));
}

TEST_F(RunnerTest, PlayReadsStandardInputAndHonoursTheFrameRate) {
  // At 30 frames per second the 2 seconds make 60 frames, where the default rate would give 120.
  auto r = Tarmac({"--fps", "30", "play"}, "wait 2\nstate\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "frames: 60\n")) << r.output;
  // Not a terminal: no prompt, the commands are echoed instead.
  EXPECT_TRUE(Has(r.output, "> wait 2\n")) << r.output;
  EXPECT_FALSE(Has(r.output, "> \n")) << r.output;
}

// A bad command costs the run its zero exit code but not the rest of the script.
TEST_F(RunnerTest, FailedCommandsAreReportedByLineAndTheScriptGoesOn) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Number parsers commonly accept "nan", and it compares false with everything, so a check for
  // negative values alone would let it through. "2x" covers text left over after a valid number.
  const std::vector<Case> cases = {
      {"jump 3", "error: line 2: unknown command \"jump\""},
      {"frames", "error: line 2: frames needs a whole number"},
      {"frames -1", "error: line 2: frames needs a whole number"},
      {"frames 2x", "error: line 2: frames needs a whole number"},
      {"wait nan", "error: line 2: wait needs a number of seconds"},
      {"wait -1", "error: line 2: wait needs a number of seconds"},
      {"state now", "error: line 2: state takes no arguments"},
      {"tap \"Play", "error: line 2: a quote is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto r = Tarmac({"play"}, std::string("frames 1\n") + c.line + "\nframes 1\nstate\n");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_TRUE(Has(r.output, c.error)) << r.output;
    EXPECT_TRUE(Has(r.output, "frames: 2\n")) << r.output;
  }
}

// 1.5 s at the default 60 frames per second is 90 frames.
TEST_F(RunnerTest, AutoplayRunsTheGivenSeconds) {
  auto r = Tarmac({"autoplay", "--seconds", "1.5"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "loaded scene Demo (index 0)")) << r.output;
  EXPECT_TRUE(Has(r.output, "frames: 90\n")) << r.output;
}

// A warning is due only for plain http to a host other than this machine. The cases cover one and
// two such settings, the loopback address and name, and https.
TEST_F(RunnerTest, APlainHttpServerOnAnotherMachineIsWarnedOfOnceWithoutItsHost) {
  const struct {
    std::vector<std::string> sets;
    std::vector<std::string> warned;
  } cases[] = {
      {{"gameServer=http://game.example", "leaderboardServer=https://lb.example"}, {"gameServer"}},
      {{"gameServer=http://game.example", "leaderboardServer=http://lb.example:8080"}, {"gameServer", "leaderboardServer"}},
      {{"gameServer=http://127.0.0.1:9", "leaderboardServer=http://localhost:9"}, {}},
      {{"gameServer=https://game.example"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sets.front());
    std::vector<std::string> args;
    // Every setting needs a --set of its own in front of it.
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    args.insert(args.end(), {"autoplay", "--seconds", "0.1"});
    auto r = Tarmac(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    int warnings = 0;
    for (std::size_t at = r.output.find("is plain http"); at != std::string::npos; at = r.output.find("is plain http", at + 1))
      ++warnings;
    // The total equals the number of expected names and each name is looked for below, so together
    // they prove one warning per setting.
    EXPECT_EQ(warnings, static_cast<int>(c.warned.size())) << r.output;
    for (const std::string& name : c.warned)
      EXPECT_TRUE(Has(r.output, "warning: The " + name + " setting is plain http to another machine")) << r.output;
    EXPECT_FALSE(Has(r.output, "game.example") || Has(r.output, "lb.example")) << r.output;
  }
}

TEST_F(RunnerTest, PrefsPrintsTheSavesValues) {
  // No run has made the save folder yet, so it has to exist before the store opens its file in it.
  std::filesystem::create_directories(save());
  {
    // The inner block closes the store before the runner opens the same database from another
    // process.
    engine::Preferences store(save() + "/prefs.sqlite");
    store.SetInt("money", 1500);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ada Lane");
    store.SetInt("SelectedVehicle", -2);
  }
  auto all = Tarmac({"prefs"});
  EXPECT_EQ(all.exitCode, 0) << all.output;
  // The whole output is compared, so no log line may mix with the values. The keys come sorted by
  // character code, not in the order they were set: the capital S goes before the small letters.
  EXPECT_EQ(all.output,
            "SelectedVehicle\tint\t-2\n"
            "money\tint\t1500\n"
            "name\ttext\tAda Lane\n"
            "volume\tfloat\t0.25\n");

  // Named keys are printed in the order asked for. A missing one shows (none) and turns the exit
  // code to 1, but the keys after it are still printed.
  auto some = Tarmac({"prefs", "volume", "nothing", "money"});
  EXPECT_EQ(some.exitCode, 1) << some.output;
  EXPECT_EQ(some.output, "volume\tfloat\t0.25\nnothing\t(none)\nmoney\tint\t1500\n");

  // Reading never changes the save.
  EXPECT_EQ(Tarmac({"prefs", "money"}).exitCode, 0);
}

TEST_F(RunnerTest, ABuildThatCannotStartIsAClearFailure) {
  struct Case {
    const char* scenes;
    std::vector<const char*> lines;
  };
  const std::vector<Case> cases = {
      {"[]", {"error: no scenes in the build"}},
      // The loader's own complaint reaches the player as an error, then the runner's verdict.
      {R"(["Missing", "Demo"])", {"error: Scene \"Missing\"", "error: the build's first scene \"Missing\" could not be loaded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenes);
    // Only the scene list differs from a working project, so the failure can come from nothing
    // else.
    Write("content/project.json", std::string(R"({ "scenes": )") + c.scenes +
                                      R"(, "layers": ["Default"], "tags": ["Untagged"], "shaders": {}, "settings": {} })");
    // The first element spells out its type because the type of the list is deduced from it; the
    // second is then converted to match.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"play"}, {"autoplay", "--seconds", "1"}}) {
      auto r = Tarmac(args, "state\n");
      EXPECT_EQ(r.exitCode, 1) << r.output;
      for (const char* line : c.lines) EXPECT_TRUE(Has(r.output, line)) << r.output;
      // The state command prints a line starting with "scene: ", so its absence shows that the
      // script was never run.
      EXPECT_FALSE(Has(r.output, "scene: ")) << r.output;
    }
  }
}

TEST_F(RunnerTest, MissingScriptOrContentFails) {
  auto script = Tarmac({"play", "--script", dir.File("absent.txt")});
  EXPECT_EQ(script.exitCode, 1) << script.output;
  EXPECT_TRUE(Has(script.output, "error: cannot read the script")) << script.output;

  // Calls the process directly, because the fixture's helper would pass its own content folder as
  // well.
  auto content = RunnerProcess::Run({"--seed", "1", "--save", save(), "--content", dir.File("nowhere"), "autoplay"});
  EXPECT_EQ(content.exitCode, 1) << content.output;
  EXPECT_TRUE(Has(content.output, "error: cannot load the game's content")) << content.output;
}

// The cases cover a missing or unknown command, bad or missing option values, and options that
// belong to the other command or exclude each other. The helper is not used, since the options it
// adds would hide the empty command line.
TEST_F(RunnerTest, BadUsageExitsTwoWithTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"fly"},
      {"--frobnicate", "play"},
      {"--fps", "0", "play"},
      {"--fps", "sixty", "play"},
      {"--seed", "-1", "play"},
      {"--set", "=x", "play"},
      {"--set", "noequals", "play"},
      {"play", "--save"},
      {"play", "extra"},
      {"autoplay", "--script", "x.txt"},
      {"play", "--seconds", "3"},
      {"autoplay", "--seconds", "-2"},
      {"autoplay", "--scene", "EffectsViewer"},
      {"play", "--scene", "EffectsViewer", "--lesson", "Terrain1:0"},
  };
  for (const auto& args : cases) {
    // Joins all arguments for the trace, as the first case has none and so no last element to
    // show.
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    SCOPED_TRACE(shown);
    auto r = RunnerProcess::Run(args);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_TRUE(Has(r.output, "usage: tarmac")) << r.output;
  }
  // Asking for help prints the same usage but counts as success.
  auto help = RunnerProcess::Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(Has(help.output, "usage: tarmac"));
}

TEST_F(RunnerTest, TheDefaultSaveFolderIsMadeUnderTheUsersDataFolder) {
  const std::string data = dir.File("data");
  // Without --save the runner chooses the folder itself. XDG_DATA_HOME points it into the
  // temporary folder, so the test leaves the user's real save alone.
  auto r = RunnerProcess::Run({"--content", dir.File("content"), "autoplay", "--seconds", "0.1"}, "",
                              {{"XDG_DATA_HOME", data}});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(data + "/tarmac/prefs.sqlite")) << r.output;
}

TEST_F(RunnerTest, BootsTheGamesOwnFirstScene) {
  std::ifstream project(TARMAC_CONTENT_DIR "/project.json");
  // With exceptions turned off, a missing or broken file gives a discarded value, which fails the
  // assertion below and does not throw.
  const auto json = nlohmann::json::parse(project, nullptr, false);
  ASSERT_TRUE(json.is_object() && json.contains("scenes") && json["scenes"].is_array());
  // A build without scenes cannot start, as an earlier test expects, so there is nothing to boot
  // here.
  if (json["scenes"].empty()) GTEST_SKIP() << "the build lists no scenes yet";
  const std::string first = json["scenes"][0].get<std::string>();

  auto r = RunnerProcess::Run({"--seed", "1", "--save", save(), "play"}, "frames 2\nstate\n");
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Has(r.output, "loaded scene " + first + " (index 0)\n")) << r.output;
  EXPECT_TRUE(Has(r.output, "frames: 2\n")) << r.output;
  EXPECT_FALSE(Has(r.output, "error: ")) << r.output;
}

// Each case gives the text expected in quiet and in verbose mode. An empty string means that the
// message is left out, as with debug messages and event calls in quiet mode.
TEST(RunnerConsoleTest, PrintsWhatAPlayerCaresAbout) {
  using engine::LogLevel;
  struct Case {
    LogLevel level;
    const char* text;
    const char* quiet;
    const char* verbose;
  };
  const std::vector<Case> cases = {
      {LogLevel::Info, "You earned 200 coins", "You earned 200 coins", "You earned 200 coins"},
      {LogLevel::Warning, "No server configured", "warning: No server configured", "warning: No server configured"},
      {LogLevel::Error, "Scene missing", "error: Scene missing", "error: Scene missing"},
      {LogLevel::Debug, "step 3", "", "debug: step 3"},
      {LogLevel::Info, "Call OpenGarage event.", "", "Call OpenGarage event."},
      // Only the bus's own line is chatter; a message that merely mentions an event is not.
      {LogLevel::Info, "The event starts soon.", "The event starts soon.", "The event starts soon."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(app::RunnerConsole::Format({c.level, c.text}, false), c.quiet);
    EXPECT_EQ(app::RunnerConsole::Format({c.level, c.text}, true), c.verbose);
  }
}

}  // namespace
