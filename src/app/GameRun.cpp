#include "app/GameRun.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "platform/log/Log.h"

namespace whirl {

std::string StartGame(std::optional<GameHarness>& game, const Options& options, const AppPaths& paths,
                      std::optional<glm::ivec2> picture) {
  GameHarnessOptions start;
  // Without --seed every run differs; with it the same seed gives the same game.
  start.seed = options.seed;
  start.game.mode = options.mode;
  start.game.lang = options.lang.value_or("");
  start.picture = picture;
  // No frame of play waits for the disk; the last saves are written as the game closes.
  start.savesBehind = true;
  game.emplace(paths, std::move(start));
  if (options.seed) Log::Info("App", "Seed {}", *options.seed);
  return game->Build();
}

void FinishGame() {
  if (DataManager::Instance) DataManager::Instance->FlushSaves();
}

std::string FailedSavesLine(int failed) {
  if (failed <= 0) return {};
  return fmt::format("{} save{} of the record did not reach the disk this run (see the messages above)",
                     failed, failed == 1 ? "" : "s");
}

}  // namespace whirl
