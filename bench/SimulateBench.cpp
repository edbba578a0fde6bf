// `whirl simulate` throughput: game seconds per wall second of one 10-spinner match through the
// game's whole flow (menu, count-down, match, end screen, Continue, save), per mode, as simulate
// reports it; the boot before the first match is counted apart. Battle Royale ends when one
// spinner is left; Crown and King of the Hill run their 60 s clock.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "app/Simulate.h"
#include "platform/log/Log.h"

namespace whirl::bench {
namespace {

void BM_SimulateMatch(benchmark::State& state) {
  TemporaryFolder folder;
  const AppPaths paths = AppPaths::Resolve(folder.path(), AppPaths::SourceAssetsDir());
  SimulateOptions options;
  options.matches = 1;
  options.mode = static_cast<GameMode>(state.range(0));
  options.opponents = 9;
  options.durableRecord = false;  // as `whirl simulate` on its temporary record
  double game = 0.0, wall = 0.0, boot = 0.0;
  int runs = 0;
  for (auto _ : state) {
    const SimulateReport report = Simulate(options, paths);
    if (!report.error.empty()) {
      state.SkipWithError(report.error.c_str());
      break;
    }
    game += report.matchGameSeconds;
    wall += report.matchWallSeconds;
    boot += report.bootWallSeconds;
    ++runs;
    ++options.seed;  // a different match each time, the same ones each run
  }
  state.counters["game_per_wall"] = wall > 0 ? game / wall : 0.0;
  state.counters["game_s"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
  state.counters["boot_ms"] = runs > 0 ? boot / runs * 1e3 : 0.0;
}
BENCHMARK(BM_SimulateMatch)
    ->ArgName("mode")
    ->Arg(static_cast<int>(GameMode::BattleRoyale))
    ->Arg(static_cast<int>(GameMode::Crown))
    ->Arg(static_cast<int>(GameMode::KingOfTheHill))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace whirl::bench

int main(int argc, char** argv) {
  whirl::Log::SetConsoleLevel(whirl::LogLevel::Warn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
