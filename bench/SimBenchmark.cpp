// The headless runner with the bot playing: game days per second on the
// largest shipped level, and the time to play the whole career through.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/rules/LevelFile.h"
#include "game/rules/PropCatalogue.h"
#include "game/sim/GoldenMaster.h"
#include "game/sim/SimSession.h"
#include "tessel/text/LocalizedText.h"

using namespace Corvanta;

namespace {

// On the first call, the rules are installed before the levels are listed, so every later load and
// play finds them in place.
const std::vector<SimLevel>& Levels() {
  static const std::vector<SimLevel> levels = [] {
    InstallSimRules(CORVANTA_DATA_DIR);
    return ListLevels(CORVANTA_DATA_DIR);
  }();
  return levels;
}

// The level with the most squares.
const SimLevel& LargestLevel() {
  // Loads every level file and keeps the first one with the largest Columns times Rows. The
  // pointer into the static vector stays valid because that vector never changes.
  static const SimLevel* largest = [] {
    const SimLevel* best = nullptr;
    int bestSquares = 0;
    for (const SimLevel& level : Levels()) {
      LevelFile file = LevelFile::Load(level.Path, PropCatalogue::Current(), Tessel::LocalizedText::Instance());
      if (file.Columns * file.Rows > bestSquares) {
        bestSquares = file.Columns * file.Rows;
        best = &level;
      }
    }
    return best;
  }();
  return *largest;
}

// Each iteration plays the level from its start. Day - 1 is taken as the days played, so a run
// ending on day 1 adds none.
void BM_BotPlaysTheLargestLevel(benchmark::State& state) {
  const SimLevel& level = LargestLevel();
  RunSettings settings = GetGoldenRunSettings();
  int64_t days = 0, frames = 0;
  for (auto _ : state) {
    RunResult result = PlayLevel(level, settings, nullptr);
    days += result.Day - 1;
    frames += result.Frames;
  }
  state.SetLabel(level.GetTitle());
  // kIsRate divides the totals by the measured time, giving per-second rates.
  state.counters["days/s"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysTheLargestLevel)->Unit(benchmark::kMillisecond);

// Each iteration plays every career level in list order.
void BM_BotPlaysTheWholeCareer(benchmark::State& state) {
  RunSettings settings = GetGoldenRunSettings();
  int64_t days = 0, levels = 0;
  for (auto _ : state) {
    for (const SimLevel& level : Levels()) {
      if (!level.IsCareer) continue;
      days += PlayLevel(level, settings, nullptr).Day - 1;
      ++levels;
    }
  }
  // kAvgIterations divides by the iteration count, giving levels per career.
  state.counters["levels"] = benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kAvgIterations);
  state.counters["days/s"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysTheWholeCareer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
