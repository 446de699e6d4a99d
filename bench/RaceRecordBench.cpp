// The race record on its hot paths: the size and the cost of the JSON form of a two-minute
// race (1,200 samples: one every 5 physics steps of 0.02 s), read back as a download would, and
// the recorder's cost per physics step next to the step of an object that only moves.
// The size target is 40 KB; times are compared as ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventManager.h"
#include "game/driving/MultiplayerData.h"
#include "game/driving/MultiplayerRecord.h"

namespace {

constexpr int kTwoMinuteSamples = 120 * 50 / 5;

/// A drive along z at about 25 units a second, weaving a little across the lanes and bouncing
/// on its suspension, so every coordinate needs its full digits.
engine::Vector3 DrivePosition(int step) {
  const float t = static_cast<float>(step) * 0.02f;
  return {3.2f * std::sin(t * 0.7f) + 0.013f * static_cast<float>(step % 7), 0.52f + 0.03f * std::sin(t * 9.0f),
          25.3f * t + 0.4f * std::sin(t * 0.3f)};
}

game::MultiplayerData TwoMinuteRace() {
  game::MultiplayerData record;
  record.username = "player41873";
  record.vehicle = 2;
  record.map = 1;
  record.bodyColor = "#C81E1E";
  record.wrap = 4;
  for (int i = 1; i <= kTwoMinuteSamples; ++i) record.AddSample(DrivePosition(i * 5));
  return record;
}

void BM_RaceRecordToJson(benchmark::State& state) {
  const game::MultiplayerData record = TwoMinuteRace();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string json = record.ToJson();
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
  state.counters["target_bytes"] = 40.0 * 1024.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_RaceRecordToJson);

void BM_RaceRecordFromJson(benchmark::State& state) {
  const std::string json = TwoMinuteRace().ToJson();
  for (auto _ : state) {
    auto record = game::MultiplayerData::FromJson(json);
    if (!record || record->sampleCount() != kTwoMinuteSamples) state.SkipWithError("the record did not read back");
    benchmark::DoNotOptimize(record.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_RaceRecordFromJson);

/// An engine with one car; `record` adds a recorder that is recording.
struct CarScene {
  explicit CarScene(bool record) {
    engine::Preferences::SetCurrent(&prefs);
    car = &engine.CreateObject("Car");
    if (record) {
      recorder = &car->AddComponent<game::MultiplayerRecord>();
      engine.Frame(engine::Engine::kDefaultFrame);
      game::EventManager::Trigger("StartRecording");
    }
  }
  ~CarScene() {
    engine.Shutdown();
    engine::Preferences::SetCurrent(nullptr);
  }
  engine::Preferences prefs{":memory:"};
  engine::Engine engine;
  engine::SceneObject* car = nullptr;
  game::MultiplayerRecord* recorder = nullptr;
};

/// One physics step of a recording car; a two-minute race's worth of steps, then a new record.
void BM_RecorderPhysicsStep(benchmark::State& state) {
  const bool record = state.range(0) != 0;
  CarScene scene(record);
  int step = 0;
  for (auto _ : state) {
    scene.car->transform().SetPosition(DrivePosition(step));
    if (record) scene.recorder->OnPhysicsStep();
    if (++step == kTwoMinuteSamples * 5) {
      step = 0;
      if (record) {
        state.PauseTiming();
        game::EventManager::Trigger("StartRecording");
        state.ResumeTiming();
      }
    }
  }
  state.SetLabel(record ? "move and record" : "move only");
}
BENCHMARK(BM_RecorderPhysicsStep)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
