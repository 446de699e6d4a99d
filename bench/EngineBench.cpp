// Cost of the engine's frame loop and scene loading: a steady frame of many small components
// (with the heap allocations a frame makes), building a large scene from JSON, unloading a
// scene of many colliders, a button's click (with its heap allocations), and the per-frame
// cost of many waiting routines and of many repeating timers. Results are compared as ratios
// (unloading twice the colliders should cost about twice as much).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/platform/Preferences.h"

namespace bench {

/// A tiny per-frame step, as a spinning pickup or a blinking light does.
class Spinner : public engine::Component {
  TARMAC_COMPONENT(Spinner)
 public:
  float speed = 90.0f;
  float angle = 0.0f;
  engine::Ref<engine::SceneObject> target;
  static void Describe(engine::ClassBuilder<Spinner>& c) {
    c.Field("speed", &Spinner::speed).Field("target", &Spinner::target).Method("Tick", &Spinner::Tick);
  }
  void OnFrame() override {
    angle += speed * engine::Time::deltaTime();
    if (angle > 360.0f) angle -= 360.0f;
  }
  void Tick() { angle += 1.0f; }
};
TARMAC_REGISTER_COMPONENT(Spinner, engine::Component)

/// Owns routines that wait a frame forever.
class Waiter : public engine::Component {
  TARMAC_COMPONENT(Waiter)
 public:
  int resumed = 0;
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame{};
      ++resumed;
    }
  }
};
TARMAC_REGISTER_COMPONENT(Waiter, engine::Component)

/// A world with an in-memory preferences store, torn down when the benchmark ends.
struct World {
  engine::Preferences prefs{":memory:"};
  engine::Engine engine;
  World() {
    engine::Preferences::SetCurrent(&prefs);
    engine.LoadEmptyScene("Bench");
  }
  ~World() {
    engine.Shutdown();
    engine::Preferences::SetCurrent(nullptr);
  }
};

/// Runs the timed frames and reports the heap allocations per frame (target: none).
void TimeFrames(benchmark::State& state, engine::Engine& engine) {
  for (int i = 0; i < 10; ++i) engine.Frame(engine::Engine::kDefaultFrame);  // starts, first waits
  const long long before = bench::allocations.load();
  for (auto _ : state) engine.Frame(engine::Engine::kDefaultFrame);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_FrameOfSmallComponents(benchmark::State& state) {
  World w;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) w.engine.CreateObject("Spinner " + std::to_string(i)).AddComponent<Spinner>();
  TimeFrames(state, w.engine);
}
BENCHMARK(BM_FrameOfSmallComponents)->Arg(2000);

void BM_FrameOfWaitingRoutines(benchmark::State& state) {
  World w;
  auto& owner = w.engine.CreateObject("Waiters").AddComponent<Waiter>();
  for (int i = 0; i < state.range(0); ++i) owner.StartRoutine(owner.Loop());
  TimeFrames(state, w.engine);
  benchmark::DoNotOptimize(owner.resumed);
}
BENCHMARK(BM_FrameOfWaitingRoutines)->Arg(1000);

void BM_FrameOfRepeatingTimers(benchmark::State& state) {
  World w;
  auto& owner = w.engine.CreateObject("Timers").AddComponent<Spinner>();
  owner.speed = 0.0f;
  for (int i = 0; i < state.range(0); ++i) owner.InvokeRepeating("Tick", 0.0f, 1.0f / 60.0f);
  TimeFrames(state, w.engine);
}
BENCHMARK(BM_FrameOfRepeatingTimers)->Arg(1000);

/// A scene of `count` objects in groups of ten: a parent with nine children, each with a
/// component whose reference points at its group's parent.
std::string GeneratedScene(int count) {
  std::string text = "{ \"objects\": [";
  for (int g = 0; g * 10 < count; ++g) {
    if (g) text += ",";
    const std::string group = "Group" + std::to_string(g);
    text += "{ \"name\": \"" + group + "\", \"position\": [" + std::to_string(g) + ", 0, 0], \"children\": [";
    for (int c = 1; c < 10 && g * 10 + c < count; ++c) {
      if (c > 1) text += ",";
      text += "{ \"name\": \"Item" + std::to_string(c) + "\", \"rotation\": [0, " + std::to_string(c * 10) +
              ", 0], \"components\": [ { \"type\": \"Spinner\", \"speed\": 45.5, \"target\": \"@" + group + "\" } ] }";
    }
    text += "] }";
  }
  return text + "] }";
}

void BM_LoadGeneratedScene(benchmark::State& state) {
  World w;
  const std::string text = GeneratedScene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto scene = engine::SceneLoader::LoadText(text, "Generated");
    if (!scene) state.SkipWithError("the generated scene did not load");
    benchmark::DoNotOptimize(scene.get());
  }
  state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LoadGeneratedScene)->Arg(2000)->Unit(benchmark::kMillisecond);

/// A button's click: two designer bindings and two runtime listeners (target: no allocation).
void BM_ButtonClick(benchmark::State& state) {
  World w;
  auto& panel = w.engine.CreateObject("Panel");
  auto& target = panel.AddComponent<Spinner>();
  auto& button = panel.AddComponent<engine::Button>();
  button.onClick.bindings = {{&target, "Tick", {}}, {&target, "Tick", {}}};
  int heard = 0;
  button.onClick.AddListener([&heard] { ++heard; });
  button.onClick.AddListener([&heard, &target] { heard += target.angle > 0 ? 1 : 0; });
  button.onClick.Invoke();  // lists settle
  const long long before = bench::allocations.load();
  for (auto _ : state) button.onClick.Invoke();
  state.counters["allocs_per_click"] =
      benchmark::Counter(static_cast<double>(bench::allocations.load() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ButtonClick);

void BM_UnloadSceneOfColliders(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < state.range(0); ++i)
      w.engine.CreateObject("Post").AddComponent<engine::BoxCollider>().size = {0.2f, 1.0f, 0.2f};
    state.ResumeTiming();
    w.engine.LoadEmptyScene("Bench");
  }
  state.counters["colliders"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UnloadSceneOfColliders)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace bench

BENCHMARK_MAIN();
