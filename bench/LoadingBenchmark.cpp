// The game's start: from the application's construction until the loading
// thread has made every group of the resource catalogue and read the rules
// (no splash images to wait for), headless over the built data folder.
// Reported: the seconds it takes and the resources made.
//
//   build/bench/bench_loading --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "game/shell/MyGameApp.h"
#include "tessel/app/HeadlessPlatform.h"
#include "tessel/resources/ResourceManager.h"

namespace {

void GameStartsAndLoads(benchmark::State& state) {
  // A scratch user folder: the start must not touch a player's.
  setenv("TESSEL_USER_DATA_FOLDER", "/tmp/corvanta-bench-loading", 1);
  unsigned resources = 0;
  for (auto _ : state) {
    Tessel::HeadlessPlatform platform;
    Corvanta::MyGameApp app(&platform, Corvanta::ShellOptions());
    app.DataFolder = CORVANTA_DATA_DIR "/";
    app.Initialize();
    while (!app.IsLoadingFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    app.RunFrame();
    resources = app.TheResourceManager->GetLoadedCount();
    state.PauseTiming();
    app.Uninitialize();
    state.ResumeTiming();
  }
  state.counters["resources"] = resources;
}

BENCHMARK(GameStartsAndLoads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
