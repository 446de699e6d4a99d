// A career lesson on the real content: the autopilot driving the last lesson of Terrain1 to the
// parking box, in simulated seconds per wall second on one core (target: at least 2,000 times
// real time; also with the traffic switched off, to tell what it costs), and the cost of one
// frame of the terrain scene once the lesson is over, without the city's traffic, with it, and
// with it doubled (a second copy of the city's traffic on a ring of its own beside the city: the
// same density, twice the moving bodies; target: within 2.2 times the single traffic's frame),
// with the heap allocations of a steady frame (target: none). The peak resident memory of the
// whole process after the lessons is reported too (target for `tarmac autoplay --lesson
// Terrain1:19`: under 64 MiB). Results are compared as ratios.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Autopilot.h"
#include "bench/AllocationCounter.h"
#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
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

/// Moves every waypoint of the paths in `object` and below it by `offset` metres along z.
void ShiftPaths(nlohmann::json& object, float offset) {
  if (object.contains("components"))
    for (nlohmann::json& component : object["components"])
      if (component.value("type", "") == "WaypointPath")
        for (nlohmann::json& point : component["points"]) point[2] = point[2].get<float>() + offset;
  if (object.contains("children"))
    for (nlohmann::json& child : object["children"]) ShiftPaths(child, offset);
}

/// Terrain1 with a second copy of its "Traffic" object whose paths lie `offset` metres off the
/// city along z: its cars and pedestrians go round a ring of their own, under the same plain
/// parents as the city's own.
std::string TerrainWithTwoTraffics(float offset) {
  std::ifstream in(std::string(TARMAC_CONTENT_DIR) + "/scenes/Terrain1.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json scene = nlohmann::json::parse(text.str());
  nlohmann::json copy;
  for (const nlohmann::json& object : scene["objects"])
    if (object.value("name", "") == "Traffic") copy = object;
  std::string json = copy.dump();
  for (std::size_t at = 0; (at = json.find("\"@Traffic/", at)) != std::string::npos; at += 9)
    json.replace(at, 9, "\"@Traffic2");
  copy = nlohmann::json::parse(json);
  copy["name"] = "Traffic2";
  ShiftPaths(copy, offset);
  scene["objects"].push_back(copy);
  return scene.dump();
}

/// The engine, a store with one owned truck, and career mode on a lesson of Terrain1 (with the
/// city's traffic doubled when `doubled`).
class Lesson {
 public:
  explicit Lesson(int level, bool doubled = false) : store_(":memory:") {
    engine::Preferences::SetCurrent(&store_);
    engine_ = std::make_unique<engine::Engine>();
    engine::Project::Load(TARMAC_CONTENT_DIR);
    if (doubled) {
      std::string text = TerrainWithTwoTraffics(400.0f);
      engine::SceneManager::SetLoader([text](const std::string& name, int index) {
        return name == "Terrain1" ? engine::SceneLoader::LoadText(text, name, index, "Terrain1.json")
                                  : engine::SceneLoader::Load(name, index);
      });
    }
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
    engine::SceneManager::SetLoader(nullptr);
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
  Lesson lesson(static_cast<int>(state.range(0)), state.range(1) == 2);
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
/// Arguments: the level, and the city's traffic: switched off (0), running (1) or doubled (2).
BENCHMARK(BM_CareerLessonByAutopilot)->Args({0, 1})->Args({19, 1})->Args({19, 0})->Args({19, 2})->Unit(benchmark::kMillisecond);

/// One frame of the terrain after its last lesson was driven, with the city's traffic running
/// (argument 1), doubled (2) and switched off (0): the ratios tell what the traffic costs a frame
/// and how that grows, and the allocations are those of the steady state.
void BM_TerrainFrame(benchmark::State& state) {
  Lesson lesson(19, state.range(0) == 2);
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
  std::size_t movers = state.range(0) ? traffic->GetComponentsInChildren<engine::WaypointMover>().size() : 0;
  if (engine::SceneObject* second = engine::SceneManager::activeScene()->Find("Traffic2"))
    movers += second->GetComponentsInChildren<engine::WaypointMover>().size();
  state.counters["traffic_movers"] = static_cast<double>(movers);
  app::Autopilot pilot(false);
  std::string why;
  if (!pilot.Prepare(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  // The lesson driven to its end first (its checkpoints, messages and dialog are events, not the
  // steady state), then the game's time back at full speed (the passed dialog holds it nearly
  // still) with every car placed on its path and moving.
  for (int frame = 0; frame < 60 * 300 && !pilot.passed() && !pilot.failed(); ++frame) {
    pilot.Drive();
    lesson.engine().Frame(Lesson::kFrame);
  }
  engine::Time::SetTimeScale(1.0f);
  for (int i = 0; i < 120; ++i) {
    pilot.Drive();
    lesson.engine().Frame(Lesson::kFrame);
  }
  const long long before = bench::allocations.load();
  for (auto _ : state) {
    pilot.Drive();
    lesson.engine().Frame(Lesson::kFrame);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TerrainFrame)->Arg(1)->Arg(2)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
