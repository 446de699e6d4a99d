/*
 * Plays one free-drive challenge from the garage to the reward screen, reading the heads-up
 * display as it goes. Run taps its way into the city, then uses two pilots on free routes: one
 * brings the car to a stand in the start zone, the other drives the checkpoints once the countdown
 * is over. DriveUntil serves both, alternating a pilot's inputs with one frame until a condition
 * holds. The taps, panel waits and texts come from the career run's helpers, and a stage that is
 * not reached ends the run with kFailed.
 */
#include "app/AutopilotChallenge.h"

#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/AutopilotCareer.h"
#include "app/AutopilotLesson.h"
#include "app/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/driving/GameplayMode.h"
#include "game/driving/LevelController.h"
#include "game/driving/LevelInterface.h"
#include "game/driving/VehicleSpawner.h"

namespace app {
namespace {

using engine::Vector3;
/// The screen-reading and tapping steps the career run already has.
using Career = AutopilotCareer;

constexpr const char* kHud = "ChallengeHud";
/// The run's route goes on this far past the last checkpoint, so the car drives through it.
constexpr float kRunOut = 15.0f;
/// The approach comes straight at the zone over this distance.
constexpr float kApproachRun = 12.0f;

engine::SceneObject* Find(const std::string& path) {
  engine::Scene* scene = engine::SceneManager::activeScene();
  return scene ? scene->Find(path) : nullptr;
}

/// Drives `pilot` frame by frame until `done` holds or the seconds are up; whether it holds.
template <class Done>
bool DriveUntil(Runner& runner, Autopilot& pilot, double seconds, Done done) {
  const double end = engine::Time::unscaledTimeAsDouble() + seconds;
  while (!done() && engine::Time::unscaledTimeAsDouble() < end && !runner.quitRequested()) {
    pilot.Drive();
    runner.RunFrames(1);
  }
  // Asks once more, so the answer reflects the last frame even when time ran out during it. `done`
  // is therefore called again after it has held, and a condition with side effects has to bear
  // that.
  return done();
}

Vector3 Flat(Vector3 v) {
  v.y = 0.0f;
  return v;
}

}  // namespace

int AutopilotChallenge::Run(Runner& runner) {
  const RunnerOptions& options = runner.options();
  const std::string& scene = options.challengeScene;
  const int city = game::GameplayMode::TerrainNumber(scene);
  if (city < 0 || engine::SceneManager::BuildIndexOf(scene) < 0) {
    runner.Print("error: no city \"" + scene + "\" in the build (Terrain1 or Terrain2)");
    return Runner::kFailed;
  }
  if (!AutopilotLesson::RunUntilScene(runner, "Garage", Career::kScreenWaitSeconds)) {
    runner.Print("error: the game did not reach the garage");
    return Runner::kFailed;
  }
  runner.Print("garage: main menu, money " + Career::Money());
  const std::string mode = "Canvas/Panels/ModeSelection";
  if (!Career::RunUntilPanel(runner, "Canvas/Panels/MainMenu") || !Career::PastTheRateDialog(runner) ||
      !Career::Tap(runner, "Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play") || !Career::RunUntilPanel(runner, mode) ||
      !Career::Tap(runner, mode + "/City" + std::to_string(city + 1) + "FreeDrive"))
    return Runner::kFailed;
  if (!AutopilotLesson::RunUntilScene(runner, scene, Career::kScreenWaitSeconds)) {
    runner.Print("error: the free drive's scene " + scene + " did not start");
    return Runner::kFailed;
  }
  // The first frame brings the vehicle and lays out the challenges.
  runner.RunFrames(1);

  const std::string zonePath = "Challenges/Challenge" + std::to_string(options.challengeNumber);
  engine::SceneObject* zone = Find(zonePath);
  game::LevelController* challenge = zone ? zone->GetComponent<game::LevelController>() : nullptr;
  if (!challenge || !game::LevelInterface::instance) {
    runner.Print("error: " + scene + " has no challenge " + std::to_string(options.challengeNumber));
    return Runner::kFailed;
  }
  // The code below takes the first and last checkpoint without asking, which needs at least one.
  if (challenge->checkpoints.empty()) {
    runner.Print("error: challenge " + std::to_string(options.challengeNumber) + " has no checkpoints");
    return Runner::kFailed;
  }
  const int count = static_cast<int>(challenge->checkpoints.size());
  runner.Print("free drive of " + scene + ": challenge " + std::to_string(options.challengeNumber) + ", " +
               std::to_string(count) + " checkpoints");

  // Into the start zone, the last stretch straight at it from the side away from the route.
  Autopilot pilot(false);
  std::string why;
  const Vector3 centre = Flat(zone->transform().position());
  // Points from the first checkpoint back through the zone, so the car arrives already facing its
  // route. With the zone at z 50 and the checkpoint at z 80 it is (0, 0, -1), and the approach
  // begins at z 38.
  const Vector3 away = (centre - Flat(challenge->checkpoints.front()->transform().position())).normalized();
  const game::VehicleSpawner* spawner = game::VehicleSpawner::instance.get();
  // A first point 8 m in front of the vehicle lets it roll off straight before it turns towards
  // the zone.
  const Vector3 ahead = Flat(spawner->player->transform().position() + spawner->player->transform().forward() * 8.0f);
  if (!pilot.PrepareRoute({ahead, centre + away * kApproachRun, centre}, kApproachSpeed, why)) {
    runner.Print("error: challenge " + std::to_string(options.challengeNumber) + " cannot be driven: " + why);
    return Runner::kFailed;
  }
  // Read after PrepareRoute, which has made sure that the spawner has a car.
  engine::CarController* car = spawner->carController.get();
  const std::string info = std::string(kHud) + "/LevelInfo";
  // The info panel alone does not end the approach: the car must also be within 1 m of the zone's
  // centre and slower than 0.5 km/h. An overrun makes `remaining` negative and still passes.
  if (!DriveUntil(runner, pilot, options.seconds,
                  [&] { return Career::Shown(info) && pilot.remaining() < 1.0f && car->speed() < 0.5f; })) {
    runner.Print("error: the autopilot did not reach the challenge's start zone");
    return Runner::kFailed;
  }
  runner.Print("challenge info: tier 1 under " + Career::TextUnder(info + "/Time1") + ", tier 2 under " +
               Career::TextUnder(info + "/Time2") + "; rewards " + Career::TextUnder(info + "/Money1") + ", " +
               Career::TextUnder(info + "/Money2") + ", " + Career::TextUnder(info + "/Money3"));
  if (!Career::Tap(runner, info + "/Play")) return Runner::kFailed;

  // The countdown, digit by digit, until the timer shows.
  const std::string countdown = std::string(kHud) + "/LevelStarted/Countdown";
  const std::string timer = std::string(kHud) + "/LevelTimer";
  std::string digit;
  const double countdownEnd = engine::Time::unscaledTimeAsDouble() + Career::kScreenWaitSeconds;
  while (!Career::Shown(timer) && engine::Time::unscaledTimeAsDouble() < countdownEnd && !runner.quitRequested()) {
    runner.RunFrames(1);
    // A digit stays up for many frames; comparing it with the last one printed gives one line per
    // change.
    if (Career::Shown(countdown) && Career::TextUnder(countdown) != digit) {
      digit = Career::TextUnder(countdown);
      runner.Print("countdown " + digit);
    }
  }
  if (!Career::Shown(timer)) {
    runner.Print("error: the countdown did not end in a run");
    return Runner::kFailed;
  }
  runner.Print("go!");

  std::vector<Vector3> route;
  for (const auto& checkpoint : challenge->checkpoints) route.push_back(Flat(checkpoint->transform().position()));
  const Vector3 last = route.back();
  const Vector3 before = route.size() > 1 ? route[route.size() - 2] : Flat(car->transform().position());
  // The pilot brakes to a stand at its last point. Moving that point 15 m on still allows about 28
  // km/h at the last checkpoint (√(4 · 15) = 7.7 m/s). With the last two checkpoints at z 100 and
  // z 130 it lies at z 145; with a single checkpoint the direction comes from the car's position.
  route.push_back(last + (last - before).normalized() * kRunOut);
  Autopilot runPilot(false);
  if (!runPilot.PrepareRoute(route, kRunSpeed, why)) {
    runner.Print("error: the run cannot be driven: " + why);
    return Runner::kFailed;
  }
  const std::string completed = std::string(kHud) + "/LevelCompleted";
  const double start = engine::Time::unscaledTimeAsDouble();
  int passed = 0;
  const bool finished = DriveUntil(runner, runPilot, options.seconds, [&] {
    // `nextCheckpoint` is used as the number already passed. The comparison prints a line when it
    // grows, which also keeps DriveUntil's extra call from printing it twice; two passed in one
    // frame give one line with the higher number.
    if (challenge->nextCheckpoint > passed) {
      passed = challenge->nextCheckpoint;
      runner.Print(Career::Stamped(engine::Time::unscaledTimeAsDouble() - start,
                                   "checkpoint " + std::to_string(passed) + "/" + std::to_string(count) + " at " +
                                       Career::TextUnder(timer + "/Timer")));
    }
    return Career::Shown(completed);
  });
  // The pilot's last inputs would otherwise stay in force, as nothing drives the car from here on.
  // Done before the check, so it holds for an unfinished run too.
  car->throttleInput = 0.0f;
  if (!finished) {
    runner.Print("error: the run was not finished (" + std::to_string(passed) + " of " + std::to_string(count) +
                 " checkpoints passed)");
    return Runner::kFailed;
  }
  runner.Print("challenge completed: time " + Career::TextUnder(completed + "/YourTime") + ", reward " +
               Career::TextUnder(completed + "/Money") + " money, " + Career::TextUnder(completed + "/Gold") +
               " gold, " + Career::TextUnder(completed + "/XP") + " XP; money " + Career::Money());
  if (!Career::Tap(runner, completed + "/OK")) return Runner::kFailed;
  runner.RunFrames(1);
  return Runner::kOk;
}

}  // namespace app
