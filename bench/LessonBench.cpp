// A career lesson on the real content: the autopilot driving the last lesson of Terrain1 to the
// parking box, in simulated seconds per wall second on one core (target: at least 2,000 times
// real time; also with the traffic switched off, to tell what it costs), and the cost of one frame of the terrain scene with the lesson running, with and
// without the city's traffic. The peak resident memory of the whole process after the lessons
// is reported too (target for `tarmac autoplay --lesson Terrain1:19`: under 64 MiB). Results
// are compared as ratios.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "engine/content/Project.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/WaypointMover.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"

namespace {

/// The engine, a store with one owned truck, and career mode on a lesson of Terrain1.
class Lesson {
 public:
  explicit Lesson(int level) : store_(":memory:") {
    engine::Preferences::SetCurrent(&store_);
    engine_ = std::make_unique<engine::Engine>();
    engine::Project::Load(TARMAC_CONTENT_DIR);
    game::SaveSystem::OwnedVehicleSetIndex(0);
    game::SaveSystem::OwnedVehicleSetName("Car1");
    game::SaveSystem::SetOwnedVehiclesNumber();
    game::GamePlayData::mode = 1;
    game::GamePlayData::terrain = 0;
    game::GamePlayData::level = level;
  }
  ~Lesson() {
    engine_->Shutdown();
    engine_.reset();
    engine::Preferences::SetCurrent(nullptr);
  }
  /// Loads the terrain anew and runs its first frame; false when it did not start.
  bool Start() {
    if (!engine_->LoadSceneNow("Terrain1")) return false;
    engine_->Frame(kFrame);
    return engine::SceneManager::activeSceneName() == "Terrain1";
  }
  engine::Engine& engine() { return *engine_; }
  static constexpr double kFrame = 1.0 / 60.0;

 private:
  engine::Preferences store_;
  std::unique_ptr<engine::Engine> engine_;
};

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_CareerLessonByAutopilot(benchmark::State& state) {
  Lesson lesson(static_cast<int>(state.range(0)));
  double simulated = 0.0;
  double wall = 0.0;
  const bool traffic = state.range(1) != 0;
  for (auto _ : state) {
    if (!lesson.Start()) {
      state.SkipWithError("the lesson did not start");
      return;
    }
    if (!traffic) {
      engine::SceneObject* cars = engine::SceneManager::activeScene()->Find("Traffic");
      if (cars) cars->SetActive(false);
    }
    app::Autopilot pilot(false);
    std::string why;
    if (!pilot.Prepare(why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    const double start = engine::Time::timeAsDouble();
    const auto began = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 60 * 300 && !pilot.passed() && !pilot.failed(); ++frame) {
      pilot.Drive();
      lesson.engine().Frame(Lesson::kFrame);
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    simulated += engine::Time::timeAsDouble() - start;
    if (!pilot.passed()) {
      state.SkipWithError("the autopilot did not pass the lesson");
      return;
    }
  }
  state.counters["simulated_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
  state.counters["peak_rss_MiB"] = PeakMiB();
}
/// Arguments: the level, and whether the city's traffic runs (1) or is switched off (0).
BENCHMARK(BM_CareerLessonByAutopilot)->Args({0, 1})->Args({19, 1})->Args({19, 0})->Unit(benchmark::kMillisecond);

/// One frame of the last lesson with the city's traffic running (argument 1) and with it
/// switched off (argument 0): the ratio of the two is what the traffic costs a frame.
void BM_TerrainFrame(benchmark::State& state) {
  Lesson lesson(19);
  if (!lesson.Start()) {
    state.SkipWithError("the lesson did not start");
    return;
  }
  engine::SceneObject* traffic = engine::SceneManager::activeScene()->Find("Traffic");
  if (!traffic) {
    state.SkipWithError("the terrain has no traffic");
    return;
  }
  traffic->SetActive(state.range(0) != 0);
  state.counters["traffic_movers"] = static_cast<double>(
      state.range(0) ? traffic->GetComponentsInChildren<engine::WaypointMover>().size() : 0);
  app::Autopilot pilot(false);
  std::string why;
  if (!pilot.Prepare(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    pilot.Drive();
    lesson.engine().Frame(Lesson::kFrame);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TerrainFrame)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
