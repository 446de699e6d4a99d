// Cost of the core services on the paths the game takes most: a trigger of the event bus with
// 1, 10 and 100 handlers (the log line included), and the persistence facade's reads and
// add-or-replace writes, whose writes of one frame land in that frame's single commit.
// Results are compared as ratios.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"

namespace {

/// A fresh folder under /tmp holding the store's file for one benchmark run.
std::string MakeFolder() {
  std::string pattern = "/tmp/tarmac-bench-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return "/tmp";
  return pattern;
}

struct Counter {
  long calls = 0;
  void Count() { ++calls; }
};

void BM_EventManagerTrigger(benchmark::State& state) {
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  for (Counter& c : counters) game::EventManager::StartListening("BenchEvent", {&c, &Counter::Count});
  for (auto _ : state) game::EventManager::Trigger("BenchEvent");
  for (Counter& c : counters) game::EventManager::StopListening("BenchEvent", {&c, &Counter::Count});
  benchmark::DoNotOptimize(counters.front().calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventManagerTrigger)->Arg(1)->Arg(10)->Arg(100);

void BM_SaveSystemGet(benchmark::State& state) {
  const std::string folder = MakeFolder();
  {
    engine::Preferences store(folder + "/prefs.sqlite");
    engine::Preferences::SetCurrent(&store);
    game::SaveSystem::AddMoney(1500, true);
    game::SaveSystem::OwnedVehicleSetCustomization(2, "FrontRims", 3);
    store.Commit();
    for (auto _ : state) {
      benchmark::DoNotOptimize(game::SaveSystem::GetCurrentMoney());
      benchmark::DoNotOptimize(game::SaveSystem::OwnedVehicleGetCustomization(2, "FrontRims"));
    }
    engine::Preferences::SetCurrent(nullptr);
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SaveSystemGet);

/// `range(0)` add-or-replace calls (each a read, a write and a "RefreshCoins") in one frame,
/// then the frame's commit.
void BM_SaveSystemAddMoneyPerFrame(benchmark::State& state) {
  const std::string folder = MakeFolder();
  {
    engine::Preferences store(folder + "/prefs.sqlite");
    engine::Preferences::SetCurrent(&store);
    const int calls = static_cast<int>(state.range(0));
    for (auto _ : state) {
      for (int i = 0; i < calls; ++i) game::SaveSystem::AddMoney(1);
      store.Commit();
    }
    state.counters["commits"] = static_cast<double>(store.commitCount());
    engine::Preferences::SetCurrent(nullptr);
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveSystemAddMoneyPerFrame)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
