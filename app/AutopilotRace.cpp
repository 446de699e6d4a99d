/*
 * Plays one multiplayer race from the garage and back by tapping the same buttons a player would
 * and then writing the car's inputs directly. Run is a chain of stages, each waiting through
 * RunUntil for a sign in the scene before the next one acts, and a stage that fails ends the run
 * with kFailed. Objects are found by their path in the active scene, so the stages depend on the
 * names in the canvas. The taps need the screens settled, and the car can be fetched only after
 * the map has run a frame.
 */
#include "app/AutopilotRace.h"

#include <functional>
#include <string>

#include "app/AutopilotCareer.h"
#include "app/AutopilotLesson.h"
#include "app/Runner.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/driving/MapSelection.h"
#include "game/driving/MultiplayerData.h"
#include "game/driving/MultiplayerRecord.h"
#include "game/driving/VehicleSpawner.h"

namespace app {
namespace {

constexpr const char* kRaceButton = "Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Race";
constexpr const char* kRaceScreen = "Canvas/Panels/MapSelection";
constexpr const char* kFade = "LoadingCanvas";
constexpr const char* kSearchText = "Canvas/Panels/MapSelection/OpponentSearch/Info";

// Searches the scene that is active at the call, so the same path can give another object, or
// null, after a scene change.
engine::SceneObject* Find(const std::string& path) {
  engine::Scene* scene = engine::SceneManager::activeScene();
  return scene ? scene->Find(path) : nullptr;
}

/// Runs frames until `done` holds or the seconds are up; whether it holds.
bool RunUntil(Runner& runner, double seconds, const std::function<bool()>& done) {
  // The condition is asked before the first frame, so one that already holds costs no frame.
  const double end = engine::Time::unscaledTimeAsDouble() + seconds;
  while (!done() && engine::Time::unscaledTimeAsDouble() < end && !runner.quitRequested()) runner.RunFrames(1);
  // Asked once more so that a condition met by the last frame still counts. A predicate can
  // therefore run twice for one frame and has to bear that, as the steering one below does.
  return done();
}

// A null object is reported like a missed tap, so callers can pass the result of Find straight in.
bool Tap(Runner& runner, engine::SceneObject* object, const std::string& what) {
  if (object && engine::UiDriver(runner.frameSeconds()).Click(*object)) return true;
  runner.Print("error: the " + what + " could not be tapped");
  return false;
}

}  // namespace

int AutopilotRace::Run(Runner& runner, int map) {
  if (!AutopilotLesson::RunUntilScene(runner, "Garage", AutopilotLesson::kSceneWaitSeconds)) {
    runner.Print("error: the game did not reach the garage");
    return Runner::kFailed;
  }
  // The race button waits for the main menu to settle with a vehicle in the showroom.
  if (!RunUntil(runner, 5.0, [] {
        return game::Data::selectedVehicle >= 0 && Find(kRaceButton) && Find(kRaceButton)->activeInHierarchy();
      }) ||
      !AutopilotCareer::PastTheRateDialog(runner) || !Tap(runner, Find(kRaceButton), "race button"))
    return Runner::kFailed;
  // The panel switch fades over the screens; the cards take presses once it is gone.
  if (!RunUntil(runner, 5.0, [] {
        // A scene without a fade object counts as faded out; only one that is present and active
        // holds the wait.
        engine::SceneObject* fade = Find(kFade);
        return Find(kRaceScreen) && Find(kRaceScreen)->activeInHierarchy() && !(fade && fade->activeInHierarchy());
      })) {
    runner.Print("error: the race screen did not open (is a vehicle selected?)");
    return Runner::kFailed;
  }
  // Map 2 gives "Canvas/Panels/MapSelection/Map2". The object must also carry a MapSelection to
  // count as a card.
  const std::string cardPath = std::string(kRaceScreen) + "/Map" + std::to_string(map);
  engine::SceneObject* card = Find(cardPath);
  if (!card || !card->GetComponent<game::MapSelection>()) {
    runner.Print("error: the race screen has no map card " + std::to_string(map));
    return Runner::kFailed;
  }
  if (!game::SaveSystem::IsWorldUnlocked(map, false)) {
    if (!Tap(runner, card, "map card")) return Runner::kFailed;
    // The first tap on a locked card only tries to unlock it, so the same question is asked again
    // to learn whether that worked. The tap that starts the search follows below for both cases.
    if (!game::SaveSystem::IsWorldUnlocked(map, false)) {
      runner.Print("error: map " + std::to_string(map) + " is locked and the money does not unlock it");
      return Runner::kFailed;
    }
    runner.Print("unlocked map " + std::to_string(map));
  }
  if (!Tap(runner, card, "map card")) return Runner::kFailed;

  const std::string scene = "Map" + std::to_string(map);
  const auto searchText = [] {
    engine::SceneObject* info = Find(kSearchText);
    auto* text = info ? info->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
  };
  // Compared with the label's whole text. If the wording on the screen differed, the wait below
  // would no longer end early but run out its kSearchSeconds.
  const std::string error = "ERROR. PLEASE, CHECK YOUR INTERNET CONNECTION.";
  RunUntil(runner, kSearchSeconds, [&] {
    return engine::SceneManager::activeSceneName() == scene || searchText() == error;
  });
  // The wait ends on the map, on the error text or on the deadline, so the active scene alone
  // decides whether the search succeeded.
  if (engine::SceneManager::activeSceneName() != scene) {
    const std::string shown = searchText();
    runner.Print("error: no opponent was found" + (shown.empty() ? std::string() : ": " + shown));
    return Runner::kFailed;
  }
  const std::string opponent =
      game::GamePlayData::multiplayerData ? game::GamePlayData::multiplayerData->username : std::string("nobody");
  runner.Print("racing " + opponent + " on " + scene + " over " + std::to_string(game::GamePlayData::distance) +
               " for a bet of " + game::Helper::FormatN0(game::GamePlayData::bet));
  // The map's first frame brings the player's vehicle.
  runner.RunFrames(1);
  game::VehicleSpawner* spawner = game::VehicleSpawner::instance.get();
  engine::CarController* car = spawner ? spawner->carController.get() : nullptr;
  game::MultiplayerRecord* recorder = spawner && spawner->player ? spawner->player->GetComponent<game::MultiplayerRecord>() : nullptr;
  if (!car || !recorder) {
    runner.Print("error: the race has no player's vehicle to drive");
    return Runner::kFailed;
  }
  // The recorder's canRecord serves as the sign that the countdown is over.
  if (!RunUntil(runner, kCountdownSeconds, [recorder] { return recorder->canRecord; })) {
    runner.Print("error: the countdown did not end");
    return Runner::kFailed;
  }
  runner.Print("go!");

  const double start = engine::Time::unscaledTimeAsDouble();
  // Looked up once, before the drive. Without such an object the drive ends only when the seconds
  // are up or a quit is requested.
  engine::SceneObject* result = Find("Canvas/Result");
  const bool finished = RunUntil(runner, runner.options().seconds, [&] {
    if (result && result->activeSelf()) return true;
    // Flat out, steering back onto the race's line along z.
    const engine::Transform& t = car->transform();
    const engine::Vector3 ahead = t.forward();
    car->throttleInput = 1.0f;
    car->brakeInput = 0.0f;
    // The first term pulls towards x = 0, the second straightens the car as its nose turns back.
    // At x = 4 and heading along z the result is -0.2; once ahead.x is -0.1 the terms cancel to 0,
    // so the wheel is straight before the line is reached. Heading along z, full lock comes at 20
    // units off the line.
    car->steerInput = engine::Mathf::Clamp(-0.05f * t.position().x - 2.0f * ahead.x, -1.0f, 1.0f);
    return false;
  });
  // The predicate stops writing inputs once it returns true, so the throttle would stay at full
  // during the frames that follow.
  car->throttleInput = 0.0f;
  const double seconds = engine::Time::unscaledTimeAsDouble() - start;
  if (!finished) {
    runner.Print("the race was not finished in " + std::to_string(static_cast<int>(seconds)) + " s");
    return Runner::kFailed;
  }
  engine::SceneObject* win = Find("Canvas/Result/WinPanel");
  const bool won = win && win->activeSelf();
  runner.Print(std::string(won ? "won" : "lost") + " the race in " + std::to_string(static_cast<int>(seconds)) +
               " s; money " + game::Helper::FormatN0(game::SaveSystem::GetCurrentMoney()));
  // The frames go on before the exit is tapped, so the upload has time to go out while the race's
  // scene still stands.
  runner.RunSeconds(kUploadSeconds);
  if (!Tap(runner, Find("Canvas/Result/Exit"), "result screen's garage button") ||
      !AutopilotLesson::RunUntilScene(runner, "Garage", AutopilotLesson::kSceneWaitSeconds)) {
    runner.Print("error: the race did not lead back to the garage");
    return Runner::kFailed;
  }
  runner.Print("back in the garage");
  return Runner::kOk;
}

}  // namespace app
