// The particle effect catalogue on the real content: one frame of the viewer scene while effects
// with delayed parts are started every frame, so the timer pool stays busy (up to full), and the
// cost of building the whole catalogue (409 emitter objects, 3321 parts). Results are compared
// as ratios.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/content/Project.h"
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/effects/visEffects.h"

namespace {

/// The engine with the viewer scene loaded and its first frame run (which builds the catalogue).
class ViewerScene {
 public:
  ViewerScene() : store_(":memory:") {
    engine::Preferences::SetCurrent(&store_);
    engine_ = std::make_unique<engine::Engine>();
    engine::Project::Load(TARMAC_CONTENT_DIR);
    ok_ = engine_->LoadSceneNow("EffectsViewer");
    if (ok_) engine_->Frame(kFrame);
  }
  ~ViewerScene() {
    engine_->Shutdown();
    engine_.reset();
    engine::Preferences::SetCurrent(nullptr);
  }
  bool ok() const { return ok_; }
  engine::Engine& engine() { return *engine_; }
  static constexpr double kFrame = 1.0 / 60.0;

 private:
  engine::Preferences store_;
  std::unique_ptr<engine::Engine> engine_;
  bool ok_ = false;
};

/// Frames of the viewer with `range(0)` effects started per frame, going through the catalogue.
void BM_EffectsFrame(benchmark::State& state) {
  ViewerScene scene;
  if (!scene.ok()) {
    state.SkipWithError("the viewer scene did not load");
    return;
  }
  const int perFrame = static_cast<int>(state.range(0));
  int next = 0;
  long long pending = 0;
  for (auto _ : state) {
    for (int i = 0; i < perFrame; ++i) {
      game::visEffects::createEffect(next, engine::Vector3{0.0f, 0.5f, 0.0f});
      next = (next + 1) % game::visEffects::effectsNumber;
    }
    scene.engine().Frame(ViewerScene::kFrame);
    pending += game::visEffects::evTimers.nTimers;
  }
  state.counters["pendingTimers"] = benchmark::Counter(static_cast<double>(pending), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EffectsFrame)->Arg(1)->Arg(4)->Arg(16);

/// Building the catalogue anew in the viewer scene.
void BM_EffectsStaticInit(benchmark::State& state) {
  ViewerScene scene;
  if (!scene.ok()) {
    state.SkipWithError("the viewer scene did not load");
    return;
  }
  for (auto _ : state) {
    // A fresh scene each time, so the emitter objects of earlier builds do not pile up.
    state.PauseTiming();
    scene.engine().LoadSceneNow("EffectsViewer");
    state.ResumeTiming();
    game::visEffects::staticInit();
  }
}
BENCHMARK(BM_EffectsStaticInit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
