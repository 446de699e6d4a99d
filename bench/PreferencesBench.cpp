// Cost of the preferences store on the paths a frame takes: reads of committed and of pending
// values, and the end-of-frame commit of one or many writes. Results are compared as ratios.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"

namespace {

/// A fresh folder under /tmp holding the store's file for one benchmark run.
std::string MakeFolder() {
  std::string pattern = "/tmp/tarmac-bench-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return "/tmp";
  return pattern;
}

void BM_GetIntCommitted(benchmark::State& state) {
  std::string folder = MakeFolder();
  {
    engine::Preferences store(folder + "/prefs.db");
    for (int i = 0; i < 200; ++i) store.SetInt("owned_vehicle_index_" + std::to_string(i), i);
    store.Commit();
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("owned_vehicle_index_117", -1));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GetIntCommitted);

void BM_GetIntPending(benchmark::State& state) {
  std::string folder = MakeFolder();
  {
    engine::Preferences store(folder + "/prefs.db");
    for (int i = 0; i < 200; ++i) store.SetInt("owned_vehicle_index_" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("owned_vehicle_index_117", -1));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GetIntPending);

/// One frame: `range(0)` writes, then the end-of-frame commit.
void BM_SetIntCommitPerFrame(benchmark::State& state) {
  std::string folder = MakeFolder();
  {
    engine::Preferences store(folder + "/prefs.db");
    const int writes = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < writes; ++i) keys.push_back("owned_vehicle_" + std::to_string(i) + "_dirty");
    int frame = 0;
    const int commitsBefore = store.commitCount();
    for (auto _ : state) {
      ++frame;
      for (const auto& key : keys) store.SetInt(key, frame);
      store.Commit();
    }
    state.counters["commits_per_frame"] =
        benchmark::Counter(store.commitCount() - commitsBefore, benchmark::Counter::kAvgIterations);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SetIntCommitPerFrame)->Arg(1)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
