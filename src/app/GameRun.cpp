#include "app/GameRun.h"

#include <random>

#include <fmt/format.h>

#include "content/GameScene.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

std::string StartGame(Scene& scene, const Options& options, const AppPaths& paths) {
  // Without --seed every run differs; with it the same seed gives the same game.
  const auto seed = options.seed ? static_cast<std::uint32_t>(*options.seed ^ (*options.seed >> 32))
                                 : std::random_device{}();
  scene.AddSystem<Device>(paths, seed);
  if (options.seed) Log::Info("App", "Seed {}", *options.seed);
  GameSceneOptions game;
  game.mode = options.mode;
  game.lang = options.lang.value_or("");
  std::string problem = BuildGameScene(scene, game);
  // No frame of play waits for the disk; the last saves are written as the game closes.
  if (DataManager::Instance) DataManager::Instance->SetSavesBehind(true);
  return problem;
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
