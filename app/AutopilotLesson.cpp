/*
 * Brings a booted game from its first scene through the garage into one career lesson and has an
 * Autopilot drive it, one decision per frame. Run calls Enter first and builds the pilot only once
 * the lesson's scene stands. Both work on the static state of SceneManager, Time and GamePlayData,
 * so no scene is handed between them. RunUntilScene is the shared wait, which the race and the
 * runner's scene entry use as well.
 */
#include "app/AutopilotLesson.h"

#include <string>

#include "app/Autopilot.h"
#include "app/AutopilotCareer.h"
#include "app/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GamePlayData.h"
#include "game/driving/GameplayMode.h"

namespace app {
// Both loops share one deadline in unscaled game time. A scene that is already active returns true
// without running a frame, and a quit request ends the wait early.
bool AutopilotLesson::RunUntilScene(Runner& runner, const std::string& scene, double seconds) {
  const double end = engine::Time::unscaledTimeAsDouble() + seconds;
  while (engine::SceneManager::activeSceneName() != scene && !engine::SceneManager::loadPending() &&
         engine::Time::unscaledTimeAsDouble() < end && !runner.quitRequested())
    runner.RunFrames(1);
  while (engine::SceneManager::activeSceneName() != scene && engine::Time::unscaledTimeAsDouble() < end &&
         !runner.quitRequested())
    runner.RunFrames(1);
  return engine::SceneManager::activeSceneName() == scene;
}

bool AutopilotLesson::Enter(Runner& runner) {
  const RunnerOptions& options = runner.options();
  const int terrain = game::GameplayMode::TerrainNumber(options.lessonScene);
  if (terrain < 0 || engine::SceneManager::BuildIndexOf(options.lessonScene) < 0) {
    runner.Print("error: no career terrain \"" + options.lessonScene + "\" in the build (Terrain1 or Terrain2)");
    return false;
  }
  if (!RunUntilScene(runner, "Garage", kSceneWaitSeconds)) {
    runner.Print("error: the game did not reach the garage");
    return false;
  }
  // Written before the load is asked for, so the lesson's scene finds mode, terrain and level in
  // place when it starts.
  game::GamePlayData::mode = 1;
  game::GamePlayData::terrain = terrain;
  game::GamePlayData::level = options.lessonLevel;
  engine::SceneManager::LoadScene(options.lessonScene);
  if (!RunUntilScene(runner, options.lessonScene, kSceneWaitSeconds)) {
    runner.Print("error: the lesson's scene " + options.lessonScene + " did not start");
    return false;
  }
  // The lesson's first frame brings the vehicle.
  runner.RunFrames(1);
  // That one frame can already end the lesson, which shows as another active scene or a load under
  // way.
  if (engine::SceneManager::activeSceneName() == options.lessonScene && !engine::SceneManager::loadPending()) return true;
  runner.Print("error: the lesson " + options.lesson + " ended at its start (the lines above tell why)");
  return false;
}

int AutopilotLesson::Run(Runner& runner) {
  const RunnerOptions& options = runner.options();
  if (!Enter(runner)) return Runner::kFailed;

  Autopilot pilot(options.reckless);
  std::string why;
  if (!pilot.Prepare(why)) {
    runner.Print("error: lesson " + options.lesson + " cannot be driven: " +
                 why);
    return Runner::kFailed;
  }
  // The clock starts after Enter and Prepare, so the waits for the garage and the scene do not use
  // up options.seconds.
  const double start = engine::Time::unscaledTimeAsDouble();
  const double end = start + options.seconds;
  while (!pilot.passed() && !pilot.failed() && !runner.quitRequested() &&
         engine::SceneManager::activeSceneName() == options.lessonScene && engine::Time::unscaledTimeAsDouble() < end) {
    pilot.Drive();
    runner.RunFrames(1);
    for (const std::string& line : pilot.TakeNews())
      runner.Print(AutopilotCareer::Stamped(engine::Time::unscaledTimeAsDouble() - start, line));
  }
  const std::string after = " after " + AutopilotCareer::Seconds(engine::Time::unscaledTimeAsDouble() - start) + " s with " +
                            std::to_string(game::GamePlayData::infractions) + " mistakes";
  if (pilot.passed()) runner.Print("lesson " + options.lesson + " passed" + after);
  else if (pilot.failed()) runner.Print("lesson " + options.lesson + " failed" + after);
  else runner.Print("lesson " + options.lesson + " not finished" + after);
  // Running out of time or quitting leaves passed and failed both false, so it counts as kFailed
  // for the reckless driver too.
  const bool asIntended = options.reckless ? pilot.failed() : pilot.passed();
  return asIntended ? Runner::kOk : Runner::kFailed;
}

}  // namespace app
