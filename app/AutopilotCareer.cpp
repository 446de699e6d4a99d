/*
 * Steps the game frame by frame through menus, lessons and dialogs, and checks at each stage that
 * the expected screen or scene has come before going on. Run chains the garage's taps, then calls
 * DriveLesson once per level, which alternates a fresh Autopilot's Drive with one frame and prints
 * its news. The wait loops here end on success, on a deadline in unscaled time or on the runner's
 * quit request, so the condition is tested again after them. A step that misses prints an error,
 * and Run gives up with kFailed. The helpers keep no state and look objects up by path on each
 * call, since a scene change replaces them.
 */
#include "app/AutopilotCareer.h"

#include <cstdio>
#include <string>

#include "app/Autopilot.h"
#include "app/AutopilotLesson.h"
#include "app/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GamePlayData.h"
#include "game/core/SceneController.h"
#include "game/core/SaveSystem.h"
#include "game/driving/GameplayMode.h"

namespace app {
namespace {

engine::SceneObject* Find(const std::string& path) {
  engine::Scene* scene = engine::SceneManager::activeScene();
  return scene ? scene->Find(path) : nullptr;
}

/// Runs frames until the object at `path` is shown or the seconds are up.
bool RunUntilShown(Runner& runner, const std::string& path, double seconds) {
  // Unscaled time advances with the frames run here whatever the game's time scale is, so a paused
  // game still reaches the deadline.
  const double end = engine::Time::unscaledTimeAsDouble() + seconds;
  while (!AutopilotCareer::Shown(path) && engine::Time::unscaledTimeAsDouble() < end && !runner.quitRequested())
    runner.RunFrames(1);
  return AutopilotCareer::Shown(path);
}

/// Drives the lesson of the active terrain until the pass dialog shows; false after printing why not.
bool DriveLesson(Runner& runner, const std::string& scene) {
  // The lesson's first frame brings the vehicle.
  runner.RunFrames(1);
  const int level = game::GamePlayData::level + 1;
  runner.Print("lesson " + std::to_string(level) + " of " + scene + ": money " + AutopilotCareer::Money());
  // Made anew for each lesson, because a pilot's passed and failed flags stay set; it listens for
  // the result until this function returns.
  Autopilot pilot(false);
  std::string why;
  if (!pilot.Prepare(why)) {
    runner.Print("error: lesson " + std::to_string(level) + " cannot be driven: " + why);
    return false;
  }
  const double start = engine::Time::unscaledTimeAsDouble();
  const double end = start + runner.options().seconds;
  // Leaving the lesson's scene ends the loop as well. Drive has to come before the frame that uses
  // its inputs, and the news is taken after it, so the lines carry the time of the frame that
  // caused them.
  while (!pilot.passed() && !pilot.failed() && !runner.quitRequested() &&
         engine::SceneManager::activeSceneName() == scene && engine::Time::unscaledTimeAsDouble() < end) {
    pilot.Drive();
    runner.RunFrames(1);
    for (const std::string& line : pilot.TakeNews())
      runner.Print(AutopilotCareer::Stamped(engine::Time::unscaledTimeAsDouble() - start, line));
  }
  // Taken before the wait for the dialog, so the printed time covers the driving alone.
  const std::string after = " after " + AutopilotCareer::Seconds(engine::Time::unscaledTimeAsDouble() - start) +
                            " s with " + std::to_string(game::GamePlayData::infractions) + " mistakes";
  // Covers a failed lesson as well as one cut short by the deadline, a quit or a scene change; the
  // message tells the two apart.
  if (!pilot.passed()) {
    runner.Print("error: lesson " + std::to_string(level) + (pilot.failed() ? " failed" : " not finished") + after);
    return false;
  }
  runner.Print("lesson " + std::to_string(level) + " passed" + after);
  if (!RunUntilShown(runner, "Dialogs/PassDialog", AutopilotCareer::kScreenWaitSeconds)) {
    runner.Print("error: no pass dialog after the lesson");
    return false;
  }
  // `level` counts from 1, so it is also the zero-based index of the following lesson: after
  // lesson 3, IsLevelUnlocked is asked about index 3, which is lesson 4.
  const int terrain = game::GamePlayData::terrain;
  // The last lesson of a city has no next level to tell of.
  const std::string next = level > game::GamePlayData::maxLevels
                               ? std::string("the city's last lesson")
                               : "level " + std::to_string(level + 1) +
                                     (game::SaveSystem::IsLevelUnlocked(level, terrain) ? " unlocked" : " still locked");
  runner.Print("pass dialog: reward " + AutopilotCareer::TextUnder("Dialogs/PassDialog/Money") + ", money " +
               AutopilotCareer::Money() + ", " + next);
  return true;
}

}  // namespace

bool AutopilotCareer::Shown(const std::string& path) {
  engine::SceneObject* object = Find(path);
  return object && object->activeInHierarchy();
}

// A missing object or one without text gives an empty string, so a printed line shows a gap and
// the run goes on.
std::string AutopilotCareer::TextUnder(const std::string& path) {
  engine::SceneObject* object = Find(path);
  auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
  return text ? text->text : std::string();
}

std::string AutopilotCareer::Money() { return std::to_string(game::SaveSystem::GetCurrentMoney()); }

std::string AutopilotCareer::Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}

std::string AutopilotCareer::Stamped(double s, std::string_view line) {
  std::string stamped(1, '[');
  return stamped.append(Seconds(s)).append(" s] ").append(line);
}

bool AutopilotCareer::RunUntilPanel(Runner& runner, const std::string& path) {
  const double end = engine::Time::unscaledTimeAsDouble() + AutopilotCareer::kScreenWaitSeconds;
  // A panel can be active while the controller is still loading, so being shown is not enough. A
  // canvas or controller that is missing counts as not switching, which leaves the decision to the
  // panel alone.
  auto switching = [] {
    engine::SceneObject* canvas = Find("Canvas");
    auto* controller = canvas ? canvas->GetComponent<game::SceneController>() : nullptr;
    return controller && controller->loading;
  };
  while ((!Shown(path) || switching()) && engine::Time::unscaledTimeAsDouble() < end && !runner.quitRequested())
    runner.RunFrames(1);
  if (Shown(path) && !switching()) return true;
  runner.Print("error: the panel " + path + " did not open");
  return false;
}

bool AutopilotCareer::PastTheRateDialog(Runner& runner) {
  const std::string rate = "DialogCanvas/RateDialog";
  const std::string followUp = "DialogCanvas/RateNoDialog";
  runner.RunFrames(2);  // the garage's greeting comes with its first frame
  if (!Shown(rate)) return true;
  runner.Print("screen: " + TextUnder(rate + "/Text"));
  if (!Tap(runner, rate + "/No")) return false;
  // Tap runs no frame of its own, so this looks at the screen as the click on "No" left it.
  if (Shown(followUp) && !Tap(runner, followUp + "/Close")) return false;
  return true;
}

bool AutopilotCareer::Tap(Runner& runner, const std::string& path) {
  engine::SceneObject* object = Find(path);
  if (!object || !object->activeInHierarchy()) {
    runner.Print("error: " + path + " is not on the screen");
    return false;
  }
  // The label is read before the click, which may change the text or take the control off the
  // screen.
  runner.Print("tap " + TextUnder(path));
  if (engine::UiDriver().Click(*object)) return true;
  runner.Print("error: the tap on " + path + " did not reach it (the lines above tell why)");
  return false;
}

int AutopilotCareer::Run(Runner& runner) {
  const RunnerOptions& options = runner.options();
  const std::string& scene = options.career;
  const int city = game::GameplayMode::TerrainNumber(scene);
  // A name can be refused in two ways: it has no terrain number, or the build has no scene for it.
  if (city < 0 || engine::SceneManager::BuildIndexOf(scene) < 0) {
    runner.Print("error: no career terrain \"" + scene + "\" in the build (Terrain1 or Terrain2)");
    return Runner::kFailed;
  }
  if (!AutopilotLesson::RunUntilScene(runner, "Garage", kScreenWaitSeconds)) {
    runner.Print("error: the game did not reach the garage");
    return Runner::kFailed;
  }
  runner.Print("garage: main menu, money " + Money());

  const std::string mode = "Canvas/Panels/ModeSelection";
  const std::string levels = "Canvas/Panels/LevelSelect";
  // The order matters and the first failure ends the chain: the menu has to be open, then the rate
  // dialog out of the way, before Play is tapped. The step that failed has already printed the
  // reason.
  if (!RunUntilPanel(runner, "Canvas/Panels/MainMenu") || !PastTheRateDialog(runner) ||
      !Tap(runner, "Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play"))
    return Runner::kFailed;
  if (!RunUntilPanel(runner, mode)) return Runner::kFailed;
  runner.Print("screen: " + TextUnder(mode + "/Title"));
  // The mode panel's buttons are named after the city's number from 1.
  if (!Tap(runner, mode + "/City" + std::to_string(city + 1) + "Career")) return Runner::kFailed;
  if (!RunUntilPanel(runner, levels)) return Runner::kFailed;
  runner.Print("screen: " + TextUnder(levels + "/Title") + ", first page " + TextUnder(levels + "/Page0/Level1") +
               " to " + TextUnder(levels + "/Page0/Level5"));
  if (!Tap(runner, levels + "/Page0/Level1")) return Runner::kFailed;
  if (!AutopilotLesson::RunUntilScene(runner, scene, kScreenWaitSeconds)) {
    runner.Print("error: the lesson's scene " + scene + " did not start");
    return Runner::kFailed;
  }

  for (int k = 0; k < options.careerLevels; ++k) {
    if (!DriveLesson(runner, scene)) return Runner::kFailed;
    const bool last = k + 1 == options.careerLevels;
    // The last pass dialog is left open, because the tap on its Exit below needs it.
    if (last) break;
    // The next lesson runs in a scene of the same name, so the name cannot show that it has
    // started. The old scene's address can, and it is used for comparison alone.
    const engine::Scene* before = engine::SceneManager::activeScene();
    if (!Tap(runner, "Dialogs/PassDialog/Next")) return Runner::kFailed;
    const double end = engine::Time::unscaledTimeAsDouble() + kScreenWaitSeconds;
    while (engine::SceneManager::activeScene() == before && engine::Time::unscaledTimeAsDouble() < end &&
           !runner.quitRequested())
      runner.RunFrames(1);
    // Both tests are needed: the scene must have changed, and the new one must be the lesson's
    // terrain and not, say, the garage.
    if (engine::SceneManager::activeScene() == before || engine::SceneManager::activeSceneName() != scene) {
      runner.Print("error: \"next\" did not start the following lesson");
      return Runner::kFailed;
    }
  }
  if (!Tap(runner, "Dialogs/PassDialog/Exit")) return Runner::kFailed;
  if (!AutopilotLesson::RunUntilScene(runner, "Garage", kScreenWaitSeconds)) {
    runner.Print("error: \"exit\" did not return to the garage");
    return Runner::kFailed;
  }
  runner.RunFrames(1);
  runner.Print("garage: back from " + std::to_string(options.careerLevels) + " lessons, money " + Money());
  return Runner::kOk;
}

}  // namespace app
