/*
 * Runs the whole program for one command line: parses the options, opens the save, carries out
 * prefs, autoplay or play, and closes down. Main fixes the order, because the engine needs the
 * save to be current before Boot and the save must outlast the engine's shutdown. Frames run
 * through RunFrames and RunSeconds, which call Step after each one, so scene changes and the
 * game's wish to quit are noticed in one place. That wish is kept in quit_, which stops both loops
 * and the command loop.
 */
#include "app/Runner.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AutopilotCareer.h"
#include "app/AutopilotChallenge.h"
#include "app/AutopilotLesson.h"
#include "app/AutopilotRace.h"
#include "app/DriveCommands.h"
#include "app/RunnerConsole.h"
#include "app/RunnerText.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/Project.h"
#include "engine/core/Engine.h"
#include "engine/core/PrintableText.h"
#include "engine/core/FindObjectOfType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/SceneController.h"
#include "game/driving/TPC_Bridge.h"
#include "game/driving/VehicleSpawner.h"

namespace app {
namespace {

/// The same tolerance the engine's own RunSeconds uses, so "wait 1" at 60 fps is 60 frames.
constexpr double kTimeEpsilon = 1e-6;

// Stream formatting drops trailing zeros and keeps six significant digits, so 1.0 prints as "1"
// and 0.5 as "0.5".
std::string Number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

const char* TypeName(engine::Preferences::Type type) {
  switch (type) {
    case engine::Preferences::Type::Int: return "int";
    case engine::Preferences::Type::Float: return "float";
    case engine::Preferences::Type::Text: return "text";
  }
  // Reached only by a value outside the enumerators.
  return "text";
}

}  // namespace

// The streams are not copied, so both must outlive the runner.
Runner::Runner(std::ostream& out, std::ostream& err) : out_(out), err_(err) { DriveCommands::AddTo(commands_); }

// Main has usually closed already; Close tests what is still open, so the second call does
// nothing.
Runner::~Runner() { Close(); }

int Runner::Main(const std::vector<std::string>& args) {
  std::string error;
  if (!RunnerOptions::Parse(args, options_, error)) return BadUsage(error);
  if (options_.help) {
    out_ << RunnerOptions::Usage() << std::flush;
    return kOk;
  }
  // The console outlives Close so the shutdown's own lines are printed too.
  RunnerConsole console(out_, options_.verbose);
  // Stays at kFailed when the save cannot be opened, since no command runs then.
  int code = kFailed;
  if (OpenSave()) {
    if (options_.command == "prefs") code = Prefs();
    else if (options_.command == "autoplay") code = Autoplay();
    else code = Play();
  }
  // Called here and not left to the destructor, because the console above is gone once Main
  // returns.
  Close();
  return code;
}

// Each line is flushed at once, so a reader on a pipe sees it while the game goes on running.
void Runner::Print(std::string_view line) { out_ << engine::PrintableText::Escape(line) << std::endl; }

int Runner::BadUsage(const std::string& error) {
  err_ << "tarmac: " << error << "\n" << RunnerOptions::Usage() << std::flush;
  return kBadUsage;
}

void Runner::PrintError(std::string_view text) { Print("error: " + std::string(text)); }

void Runner::PrintFields(std::initializer_list<std::string_view> fields) {
  // The tabs are the listing's own; the fields may hold anything a save was given.
  std::string line;
  for (std::string_view field : fields) {
    if (!line.empty()) line += '\t';
    line += engine::PrintableText::Escape(field);
  }
  // Goes straight to the stream, since Print would put the tabs through Escape as well.
  out_ << line << std::endl;
}

bool Runner::OpenSave() {
  std::error_code ec;
  // A folder that exists already is no error, and the error code takes the place of an exception.
  std::filesystem::create_directories(options_.saveDir, ec);
  if (ec || !std::filesystem::is_directory(options_.saveDir)) {
    PrintError("cannot use the save folder " + options_.saveDir + (ec ? ": " + ec.message() : std::string()));
    return false;
  }
  store_ = std::make_unique<engine::Preferences>(options_.saveDir + "/prefs.sqlite");
  // From here on the current preferences are this store. The prefs command needs nothing more and
  // never starts the engine.
  engine::Preferences::SetCurrent(store_.get());
  return true;
}

// Expects OpenSave to have succeeded. The order matters: the content is loaded before the option
// settings are applied, and both settings and seed are in place before the first scene starts. On
// failure the engine made here stays until Close shuts it down.
bool Runner::Boot() {
  engine_ = std::make_unique<engine::Engine>();
  engine_->AddSystem(&pacer_);
  if (!engine::Project::Load(options_.contentDir)) {
    PrintError("cannot load the game's content from " + options_.contentDir);
    return false;
  }
  for (const auto& [name, value] : options_.settings) engine::Settings::Set(name, value);
  for (const char* server : {"gameServer", "leaderboardServer"})
    if (engine::Http::IsPlainRemote(engine::Settings::Get(server)))
      engine::Log::Warning(std::string("The ") + server +
                           " setting is plain http to another machine: its replies can be read and changed on the way "
                           "(use https)");
  // What counts is whether a seed was given, not its value, so a seed of 0 is used as it stands.
  const std::uint32_t seed = options_.seed ? *options_.seed : engine::Random::EntropySeed();
  engine::Random::Seed(seed);
  // The player's name, traffic and the spin wheel follow the seed: this line repeats a run.
  engine::Log::Debug("random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) + " repeats this run)");
  const auto& scenes = engine::SceneManager::buildScenes();
  if (scenes.empty()) {
    PrintError("no scenes in the build (" + options_.contentDir + "/project.json lists none)");
    return false;
  }
  // The first entry of the build's scene list is the start scene, so the order in project.json
  // matters.
  if (!engine_->LoadSceneNow(scenes.front())) {
    PrintError("the build's first scene \"" + scenes.front() + "\" could not be loaded");
    return false;
  }
  // An empty name makes the Step below report the first scene even though no frame has run yet.
  shownScene_.clear();
  Step();
  return true;
}

// Runs no frame itself, only reports what the last one changed. Scenes are compared by name, so
// loading the same scene again prints nothing.
void Runner::Step() {
  if (shownScene_.empty() || engine::SceneManager::activeSceneName() != shownScene_) {
    shownScene_ = engine::SceneManager::activeSceneName();
    Print("loaded scene " + shownScene_ + " (index " + std::to_string(engine::SceneManager::activeSceneIndex()) + ")");
  }
  // The flag is set once and not cleared here, so the message appears a single time.
  if (engine::Application::quitRequested() && !quit_) {
    Print("the game asked to quit");
    quit_ = true;
  }
}

// Needs a booted engine. A quit during the run ends it early, and later calls run no frame.
void Runner::RunFrames(int count) {
  for (int i = 0; i < count && !quit_; ++i) {
    engine_->Frame(frameSeconds());
    Step();
  }
}

void Runner::RunSeconds(double seconds) {
  // Sixty steps of 1/60 can add up to slightly less than 1, which would cost a 61st frame without
  // the tolerance. Times between frames round up: 0.02 s at 60 fps runs two frames.
  const double end = engine::Time::unscaledTimeAsDouble() + seconds - kTimeEpsilon;
  while (!quit_ && engine::Time::unscaledTimeAsDouble() < end) {
    engine_->Frame(frameSeconds());
    Step();
  }
}

// The panel, vehicle and mistakes lines appear only where the scene has the objects for them, so
// the number of lines varies.
void Runner::PrintState() {
  Print("scene: " + engine::SceneManager::activeSceneName() + " (index " +
        std::to_string(engine::SceneManager::activeSceneIndex()) + ")");
  Print("time scale: " + Number(engine::Time::timeScale()));
  Print("frames: " + std::to_string(engine::Time::frameCount()));
  Print("master volume: " + Number(engine::AudioListener::volume));
  if (const auto* panels = engine::FindObjectOfType<game::SceneController>()) {
    const int shown = panels->activeScene;
    // The index may lie outside the list or point at an empty slot; the name is read only after
    // both are ruled out.
    const bool known = shown >= 0 && shown < static_cast<int>(panels->scenes.size()) && panels->scenes[shown];
    Print("panel: " + std::to_string(shown) + (known ? " " + panels->scenes[shown]->name() : std::string()) +
          (panels->loading ? " (switching)" : ""));
  }
  Print("money: " + game::Helper::FormatN0(game::SaveSystem::GetCurrentMoney()) +
        ", gold: " + game::Helper::FormatN0(game::SaveSystem::GetCurrentGold()));
  if (const game::VehicleSpawner* spawner = game::VehicleSpawner::instance.get(); spawner && spawner->carController) {
    const engine::CarController& car = *spawner->carController;
    const engine::Vector3 at = car.transform().position();
    char line[160];
    std::snprintf(line, sizeof line, "vehicle: at (%.1f, %.1f, %.1f), heading %.0f degrees, speed %.1f km/h%s, %s",
                  static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(at.z),
                  static_cast<double>(car.transform().eulerAngles().y), static_cast<double>(car.speed()),
                  car.direction() < 0 ? " (reverse)" : "", game::TPC_Bridge::PlayerOnFoot() ? "on foot" : "in the car");
    Print(line);
  }
  if (game::VehicleSpawner::instance)
    Print("mistakes: " + std::to_string(game::GamePlayData::infractions) + " of " +
          std::to_string(game::GamePlayData::maxInfractions));
}

int Runner::Play() {
  std::ifstream file;
  std::istream* in = &std::cin;
  const bool fromScript = !options_.script.empty();
  if (fromScript) {
    // Opened before Boot, so a wrong path fails without loading the game.
    file.open(options_.script);
    if (!file) {
      PrintError("cannot read the script " + options_.script);
      return kFailed;
    }
    in = &file;
  }
  // Commands piped into standard input count as a script here: no prompt, echoed lines and line
  // numbers in errors.
  const bool interactive = !fromScript && isatty(STDIN_FILENO);
  if (!Boot()) return kFailed;
  // Comes after Boot, when the content is loaded, so a usage error can still turn up at this
  // point.
  if (std::string error; !options_.FitContent(error)) return BadUsage(error);
  if (!options_.lesson.empty() && !AutopilotLesson::Enter(*this)) return kFailed;
  if (!options_.scene.empty() && !EnterScene()) return kFailed;

  bool failed = false;
  int lineNumber = 0;
  std::string line;
  while (!quit_) {
    if (interactive) out_ << "> " << std::flush;
    if (!std::getline(*in, line)) break;
    // Blank lines and comments are counted too, so the number in an error matches the line in the
    // script.
    ++lineNumber;
    // The carriage return is in the set so that an empty line with Windows line ends is skipped as
    // well.
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    // Echoed so a script's output reads next to the commands that made it.
    if (!interactive) Print("> " + line.substr(first));
    const std::string error = commands_.Execute(*this, line);
    if (error.empty()) continue;
    // A failed command does not stop the script; the lines after it still run and the failure
    // shows in the exit code.
    failed = true;
    PrintError(interactive ? error : "line " + std::to_string(lineNumber) + ": " + error);
  }
  // When the input ends at the prompt, this moves the shell's own prompt to a fresh line.
  if (interactive && !quit_) out_ << std::endl;
  // At a terminal the errors were seen as they came, so the exit code is kOk there even after
  // failed commands.
  return failed && !interactive ? kFailed : kOk;
}

bool Runner::EnterScene() {
  const std::string& scene = options_.scene;
  if (engine::SceneManager::BuildIndexOf(scene) < 0) {
    PrintError("no scene \"" + scene + "\" in the build (" + options_.contentDir + "/project.json lists them)");
    return false;
  }
  // The garage is waited for first, whatever the target, so the game's own start-up has run its
  // course before another scene is loaded.
  if (!AutopilotLesson::RunUntilScene(*this, "Garage", AutopilotLesson::kSceneWaitSeconds)) {
    PrintError("the game did not reach the garage");
    return false;
  }
  // Asking for the garage itself ends here, without loading it a second time.
  if (engine::SceneManager::activeSceneName() == scene) return true;
  engine::SceneManager::LoadScene(scene);
  if (!AutopilotLesson::RunUntilScene(*this, scene, AutopilotLesson::kSceneWaitSeconds)) {
    PrintError("the scene " + scene + " did not start");
    return false;
  }
  return true;
}

int Runner::Autoplay() {
  if (!Boot()) return kFailed;
  if (std::string error; !options_.FitContent(error)) return BadUsage(error);
  if (!options_.lesson.empty()) return AutopilotLesson::Run(*this);
  // Map 0 is a valid race, so a negative number is what stands for no race. When several runs are
  // named, the first in this order is taken.
  if (options_.race >= 0) return AutopilotRace::Run(*this, options_.race);
  if (!options_.challenge.empty()) return AutopilotChallenge::Run(*this);
  if (!options_.career.empty()) return AutopilotCareer::Run(*this);
  // With no run named, the frames just pass without a driver, and the state at the end is the
  // result.
  RunSeconds(options_.seconds);
  Print("autoplay: " + Number(engine::Time::unscaledTimeAsDouble()) + " s of frames");
  PrintState();
  return kOk;
}

bool Runner::EditPref(const std::string& key, const std::string& text) {
  using Type = engine::Preferences::Type;
  std::int64_t whole = 0;
  double number = 0;
  // The limits match what SetInt and SetFloat can hold: the float range lies just inside that of a
  // 32-bit float, so the casts below stay in range.
  const bool isWhole = RunnerText::ToInt(text, INT32_MIN, INT32_MAX, whole);
  const bool isNumber = RunnerText::ToNumber(text, -3.4e38, 3.4e38, number);
  const auto entries = store_->Entries();
  auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
  // A stored key keeps its type; a new one takes the narrowest type its text reads as.
  const Type type = found != entries.end() ? found->type : isWhole ? Type::Int : isNumber ? Type::Float : Type::Text;
  // A new key given "5" becomes an int, "5.5" a float and "abc" text. A stored float takes "5" and
  // stays a float, while a stored int refuses "5.5"; stored text takes anything.
  if ((type == Type::Int && !isWhole) || (type == Type::Float && !isNumber)) {
    PrintError(key + " holds a" + std::string(type == Type::Int ? " whole number" : " number") + "; \"" + text +
               "\" is not one, so it keeps its value");
    return false;
  }
  if (type == Type::Int) store_->SetInt(key, static_cast<int>(whole));
  else if (type == Type::Float) store_->SetFloat(key, static_cast<float>(number));
  else store_->SetString(key, text);
  return true;
}

int Runner::Prefs() {
  int edited = kOk;
  for (const auto& [key, value] : options_.settings)
    if (!EditPref(key, value)) edited = kFailed;
  // One commit covers the edits that were accepted; a refused one does not undo the others.
  if (!options_.settings.empty()) store_->Commit();
  // Read after the edits, so the listing shows the new values.
  const auto entries = store_->Entries();
  if (options_.keys.empty()) {
    for (const auto& e : entries) PrintFields({e.key, TypeName(e.type), e.value});
    return edited;
  }
  // Starts from the result of the edits, so a listing that finds every key does not hide a refused
  // edit.
  int code = edited;
  for (const std::string& key : options_.keys) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
    if (found == entries.end()) {
      // A missing key gets its own line and the rest are still listed, but the command ends as
      // failed.
      PrintFields({key, "(none)"});
      code = kFailed;
    } else {
      PrintFields({key, TypeName(found->type), found->value});
    }
  }
  return code;
}

// The engine goes first, so its shutdown can still reach the preferences. The current pointer is
// cleared before the store is destroyed, so it never points at a dead object. Both parts are
// skipped when already done.
void Runner::Close() {
  if (engine_) {
    engine_->Shutdown();
    engine_.reset();
  }
  if (store_) {
    engine::Preferences::SetCurrent(nullptr);
    store_.reset();
  }
}

}  // namespace app
