/*
 * Brings a map scene into a known state for the race tests and moves it on frame by frame. The
 * constructor loads the content, swaps the game server setting, writes a save with one car and
 * money and starts counting race events; the destructor stops the counting, restores the setting
 * and clears the race data. Load has to come before the methods that reach for the player's car,
 * and the run and drive methods then advance frames until a counter moves or their limit is
 * reached.
 */
#include "tests/game/driving/RaceScene.h"

#include <stdexcept>
#include <string>

#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/driving/VehicleSpawner.h"

namespace tarmac::test {

RaceScene::RaceScene() {
  // A throw here leaves nothing to undo, which matters because the destructor does not run for an
  // object whose constructor threw.
  if (!engine::Project::Load(TARMAC_CONTENT_DIR)) throw std::runtime_error("the content does not load");
  savedServer_ = engine::Settings::Get("gameServer");
  engine::Settings::Set("gameServer", "http://game.test");
  game::SaveSystem::OwnedVehicleSetIndex(0);
  game::SaveSystem::OwnedVehicleSetName("Car1");
  game::SaveSystem::SetOwnedVehiclesNumber();
  game::SaveSystem::SetSelectedVehicle(0);
  game::SaveSystem::AddMoney(kMoney, true);
  game::Data::selectedVehicle = 0;
  game::GamePlayData::mode = 0;
  Listen(true);
}

RaceScene::~RaceScene() {
  // The handlers point into events_, which dies with this object, so they must be gone before it
  // is.
  Listen(false);
  engine::Settings::Set("gameServer", savedServer_);
  game::GamePlayData::multiplayerData.reset();
  game::GamePlayData::singlePlayer = true;
  game::GamePlayData::distance = game::GamePlayData::bet = game::GamePlayData::moneyWin = 0;
}

void RaceScene::Listen(bool on) {
  using game::EventManager;
  const auto apply = [on](const char* name, const game::EventHandler<>& handler) {
    if (on) EventManager::StartListening(name, handler);
    else EventManager::StopListening(name, handler);
  };
  apply("StartCountdown", {&events_, &Events::StartCountdown});
  apply("StartRecording", {&events_, &Events::StartRecording});
  apply("StopRecording", {&events_, &Events::StopRecording});
}

void RaceScene::Load(bool race, int distance, std::shared_ptr<game::MultiplayerData> record, int map) {
  // Set ahead of the load, so that the map's objects find the race's values from the start.
  game::GamePlayData::singlePlayer = !race;
  game::GamePlayData::terrain = map;
  game::GamePlayData::distance = distance;
  game::GamePlayData::bet = kBet;
  game::GamePlayData::moneyWin = kPrize;
  game::GamePlayData::multiplayerData = std::move(record);
  const std::string scene = "Map" + std::to_string(map);
  if (!t.engine().LoadSceneNow(scene)) throw std::runtime_error(scene + " does not load");
  t.Frames(1);
}

bool RaceScene::RunToStart() {
  // Load does not reset starts, so after a second Load on the same object this returns at once if
  // the first race had started.
  for (int i = 0; i < 600 && starts == 0; ++i) t.Frames(1);
  return starts > 0;
}

void RaceScene::CrossFinish() {
  player()->transform().SetPosition({0.0f, 0.0f, static_cast<float>(game::GamePlayData::distance)});
  t.Frames(1);
}

void RaceScene::DriveToFinish(float kmh, const std::function<void()>& each) {
  engine::CarController* c = car();
  c->maxSpeed = kmh;
  c->SetSpeed(kmh);
  c->throttleInput = 1.0f;
  // The limit is 7200 frames. At 150 km/h, about 41.7 units per second, a race of 1400 takes some
  // 34 s, well within it.
  for (int i = 0; i < 120 * 60 && stops == 0; ++i) {
    t.Frames(1);
    if (each) each();
  }
}

std::shared_ptr<game::MultiplayerData> RaceScene::Record(int samples, float step) {
  auto record = std::make_shared<game::MultiplayerData>();
  record->username = "rival";
  record->bodyColor = "#3366CC";
  record->wrap = 2;
  // The first sample lies at z 0: three samples at the default step give 0, 2.75 and 5.5.
  for (int i = 0; i < samples; ++i) record->AddSample({0.5f, 0.25f, step * static_cast<float>(i)});
  return record;
}

engine::SceneObject* RaceScene::Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }

std::vector<engine::SceneObject*> RaceScene::Roots(const std::string& name) {
  // Collects them all, since several roots can share a name, as the traffic groups do.
  std::vector<engine::SceneObject*> found;
  for (auto& root : engine::SceneManager::activeScene()->roots())
    if (root->name() == name) found.push_back(root.get());
  return found;
}

engine::SceneObject* RaceScene::player() const { return game::VehicleSpawner::instance->player.get(); }

engine::CarController* RaceScene::car() const { return game::VehicleSpawner::instance->carController.get(); }

game::MultiplayerRecord* RaceScene::recorder() const { return player()->GetComponent<game::MultiplayerRecord>(); }

}  // namespace tarmac::test
