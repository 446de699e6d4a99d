/*
 * Loads a small lesson scene built from JSON text and drives its spawned car one frame at a time,
 * collecting what the banner and the lesson events report. Load comes first in each test: it fills
 * car, banner, mistakes and limitText, which the driving helpers use without a check. Those
 * helpers write the car's inputs and then step frames, and Record runs after each of their frames
 * to note a change of the banner text. Events take another way: the handlers in log_ append to
 * events as they are raised, from the end of Load until TearDown.
 */
#include "tests/game/driving/LessonScene.h"

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/driving/VehicleSpawner.h"

namespace tarmac::test {

void LessonScene::SetUp() {
  ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
  // The handlers push through this pointer without a null check, so it must be set before
  // Listen(true) runs.
  log_.out = &events;
}

void LessonScene::TearDown() {
  // The registered handlers carry the address of log_, a member of this fixture, so they must be
  // gone before the fixture is destroyed. The two GamePlayData values are static and would
  // otherwise reach the next test.
  Listen(false);
  game::GamePlayData::mode = 0;
  game::GamePlayData::infractions = 0;
}

void LessonScene::Listen(bool on) {
  using game::EventManager;
  // One list serves both directions, so a name added here is also removed, with the same object
  // and method.
  const auto apply = [on](const char* name, const game::EventHandler<>& handler) {
    if (on) EventManager::StartListening(name, handler);
    else EventManager::StopListening(name, handler);
  };
  apply("LevelFailed", {&log_, &EventLog::LevelFailed});
  apply("RefreshCoins", {&log_, &EventLog::RefreshCoins});
  apply("CheckParking", {&log_, &EventLog::CheckParking});
  apply("SuccessfulParking", {&log_, &EventLog::SuccessfulParking});
  apply("ManualTriggerCheckpoint", {&log_, &EventLog::ManualTriggerCheckpoint});
}

void LessonScene::Load(const std::string& objects, int mode, const std::string& vehicle) {
  // Each load drives a slot of its own, so a test can load one vehicle after another.
  const int slot = game::SaveSystem::GetOwnedVehiclesNumber();
  game::SaveSystem::OwnedVehicleSetIndex(0);
  game::SaveSystem::OwnedVehicleSetName(vehicle);
  game::SaveSystem::SetOwnedVehiclesNumber();
  game::SaveSystem::SetSelectedVehicle(slot);
  // Mode and infractions are set before the scene loads, so its components meet the new values
  // from their first frame.
  game::GamePlayData::mode = mode;
  game::GamePlayData::infractions = 0;
  // The extra objects become further elements of the same array. The comma is added only when
  // there are some, since JSON allows no trailing comma.
  const std::string scene = R"({ "objects": [
    { "name": "Lesson", "components": [ { "type": "StaticHelper" },
        { "type": "MessageDialog", "background": "@Hud/Banner", "text": "@Hud/Banner/Text#Text" },
        { "type": "AudioSource", "clip": "res:Rules/Sounds/Mistake", "playOnAwake": false }, { "type": "SpeedLimitSet", "speedText": "@Hud/Limit#Text" } ] },
    { "name": "Hud", "children": [
        { "name": "Banner", "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] },
        { "name": "Mistakes", "components": [ { "type": "Text" }, { "type": "MistakesUI", "text": "@Hud/Mistakes#Text" } ] },
        { "name": "Limit", "components": [ { "type": "Text", "text": "30" } ] },
        { "name": "Countdown", "components": [ { "type": "Text" } ] } ] },
    { "name": "Start" },
    { "name": "Scene", "components": [ { "type": "SceneInterface", "startPosition": "@Start" } ] },
    { "name": "Spawner", "components": [ { "type": "VehicleSpawner" } ] })" +
                            (objects.empty() ? std::string() : ",\n" + objects) + "\n  ] }";
  auto previous = engine::SceneManager::loader();
  // The loader is shared by the whole process, so it is replaced for this one load. It is put back
  // before the assertion below, because a failing ASSERT_TRUE returns from Load at once.
  engine::SceneManager::SetLoader([scene](const std::string& name, int index) {
    return engine::SceneLoader::LoadText(scene, name, index, "Lesson.json");
  });
  const bool loaded = t.engine().LoadSceneNow("Lesson");
  engine::SceneManager::SetLoader(previous);
  ASSERT_TRUE(loaded);
  // A second load in one test listens once, as the first.
  Listen(false);
  Listen(true);
  // The first frame spawns the car; it dresses itself and takes its performance values.
  t.Frames(1);
  ASSERT_TRUE(game::VehicleSpawner::instance);
  car = game::VehicleSpawner::instance->carController.get();
  banner = Find("Hud/Banner/Text")->GetComponent<engine::Text>();
  mistakes = Find("Hud/Mistakes")->GetComponent<engine::Text>();
  limitText = Find("Hud/Limit")->GetComponent<engine::Text>();
  ASSERT_TRUE(car && banner && mistakes && limitText);
  // Sharp brakes keep the braking distances of the scenarios short.
  car->brakeDeceleration = 150.0f;
  car->handbrakeDeceleration = 1000.0f;
}

engine::SceneObject* LessonScene::Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }

float LessonScene::carZ() const { return car->transform().position().z; }

// A text that stays for many frames gives one entry. An empty text is remembered but not listed,
// so "a", "a", "", "a" gives "a" twice.
void LessonScene::Record() {
  if (banner->text != lastShown_) {
    lastShown_ = banner->text;
    if (!lastShown_.empty()) shown.push_back(lastShown_);
  }
}

void LessonScene::Run(double seconds) {
  // Adding 0.5 rounds to the nearest frame: 1.3 s may come out as 77.99 frames, and a plain cast
  // would run 77 instead of 78.
  const int frames = static_cast<int>(seconds * 60.0 + 0.5);
  for (int i = 0; i < frames; ++i) {
    t.Frames(1);
    Record();
  }
}

// The loop stops after the first frame that reaches z, so the car ends slightly beyond it: at 36
// km/h a frame covers about 0.17 m. Running out of time ends the loop without a failure. The
// throttle stays pressed on return, so a following Run keeps driving.
void LessonScene::DriveTo(float kmh, float z, double maxSeconds) {
  car->SetSpeed(kmh);
  car->maxSpeed = kmh;
  car->throttleInput = 1.0f;
  car->brakeInput = 0.0f;
  car->handbrakeInput = 0.0f;
  for (int i = 0; i < static_cast<int>(maxSeconds * 60.0) && carZ() < z; ++i) {
    t.Frames(1);
    Record();
  }
}

void LessonScene::ReverseTo(float kmh, float z, double maxSeconds) {
  car->SetSpeed(-kmh);
  car->maxReverseSpeed = kmh;
  car->throttleInput = 0.0f;
  // The brake input drives the car backwards here, and SetSpeed takes the negative speed while
  // maxReverseSpeed takes a positive one.
  car->brakeInput = 1.0f;
  car->handbrakeInput = 0.0f;
  for (int i = 0; i < static_cast<int>(maxSeconds * 60.0) && carZ() > z; ++i) {
    t.Frames(1);
    Record();
  }
}

void LessonScene::StopFor(double seconds) {
  car->throttleInput = 0.0f;
  car->brakeInput = 0.0f;
  // The handbrake stays on after the return, until DriveTo or ReverseTo releases it.
  car->handbrakeInput = 1.0f;
  car->SetSpeed(0.0f);
  Run(seconds);
}

void LessonScene::PressBlinker(engine::IndicatorState state, bool left) {
  // The state is written before the click, so the click handler already finds the new one.
  car->indicatorsOn = state;
  if (left) game::VehicleSpawner::instance->ClickLeftBlinker();
  else game::VehicleSpawner::instance->ClickRightBlinker();
}

}  // namespace tarmac::test
