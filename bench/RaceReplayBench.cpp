// The race scene's replay on its hot path: the ghost car's cost per physics step (advancing
// through a two-minute record, 1,200 samples) together with its easing frame, next to an
// object that only moves; and a lane traffic car's step. Times are compared as ratios.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/driving/MultiplayerCar.h"
#include "game/driving/MultiplayerData.h"
#include "game/driving/MultiplayerTrafficCar.h"

namespace {

constexpr int kTwoMinuteSamples = 120 * 50 / 5;

std::shared_ptr<game::MultiplayerData> TwoMinuteRace() {
  auto record = std::make_shared<game::MultiplayerData>();
  for (int i = 0; i < kTwoMinuteSamples; ++i) record->AddSample({0.3f, 0.5f, 2.53f * static_cast<float>(i)});
  return record;
}

/// An engine with a ghost car racing a two-minute record.
struct GhostScene {
  GhostScene() {
    engine::Preferences::SetCurrent(&prefs);
    game::GamePlayData::singlePlayer = false;
    game::GamePlayData::multiplayerData = TwoMinuteRace();
    ghostObject = &engine.CreateObject("Ghost");
    ghost = &ghostObject->AddComponent<game::MultiplayerCar>();
    // Its look is no part of the replay's cost.
    ghost->called = true;
    engine.Frame(engine::Engine::kDefaultFrame);
    game::EventManager::Trigger("StartRecording");
  }
  ~GhostScene() {
    engine.Shutdown();
    engine::Preferences::SetCurrent(nullptr);
    game::GamePlayData::multiplayerData.reset();
    game::GamePlayData::singlePlayer = true;
  }
  engine::Preferences prefs{":memory:"};
  engine::Engine engine;
  engine::SceneObject* ghostObject = nullptr;
  game::MultiplayerCar* ghost = nullptr;
};

/// One physics step and one frame of the ghost; after the record's last sample it starts over.
void BM_GhostReplayStep(benchmark::State& state) {
  const bool replay = state.range(0) != 0;
  GhostScene scene;
  int step = 0;
  for (auto _ : state) {
    if (replay) {
      scene.ghost->OnPhysicsStep();
      scene.ghost->OnFrame();
    } else {
      scene.ghostObject->transform().SetPosition({0.3f, 0.5f, 0.5f * static_cast<float>(step)});
    }
    if (++step == kTwoMinuteSamples * 5) {
      step = 0;
      scene.ghost->positionCounter = 1;
    }
  }
  state.SetLabel(replay ? "replay" : "move only");
}
BENCHMARK(BM_GhostReplayStep)->Arg(0)->Arg(1);

/// One physics step of a lane traffic car with four wheel models.
void BM_TrafficCarStep(benchmark::State& state) {
  engine::Preferences prefs{":memory:"};
  engine::Preferences::SetCurrent(&prefs);
  {
    engine::Engine engine;
    engine::SceneObject& object = engine.CreateObject("Lane1Car");
    auto& car = object.AddComponent<game::MultiplayerTrafficCar>();
    for (const char* wheel : {"FL", "FR", "RL", "RR"}) {
      engine::SceneObject& w = engine.CreateObject(wheel);
      w.SetParent(&object);
      car.wheelModels.push_back(&w.transform());
    }
    for (auto _ : state) car.OnPhysicsStep();
    engine.Shutdown();
  }
  engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_TrafficCarStep);

}  // namespace

BENCHMARK_MAIN();
