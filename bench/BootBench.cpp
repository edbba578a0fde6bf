// Boot to the menu beyond the waits the boot itself asks for: the CPU time of building the game's
// scene plus the frames until the menu shows. Headless frames never sleep, so the boot's timed
// waits cost only the frames that run through them. A returning player's record (the folder is
// kept between runs), on one fixed seed.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "platform/log/Log.h"

namespace whirl::bench {
namespace {

void BM_BootToMenu(benchmark::State& state) {
  TemporaryFolder folder;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto game = std::make_unique<HeadlessGame>(GameMode::BattleRoyale, 1, folder.path());
      state.ResumeTiming();
      if (!game->Build().empty()) {
        state.SkipWithError("the game's scene did not build");
        break;
      }
      frames = 0;
      while (!GameHarness::AtMenu() && frames < 1000) {
        game->Frame();
        ++frames;
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToMenu)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace whirl::bench

int main(int argc, char** argv) {
  whirl::Log::SetConsoleLevel(whirl::LogLevel::Warn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
