#include "content/GameHarness.h"

#include <chrono>
#include <utility>

#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/files/FileSystemCalls.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiEvents.h"
#include "spinners/PlayersManager.h"

namespace whirl {

std::uint32_t GameHarness::DeviceSeed(std::uint64_t seed) {
  return static_cast<std::uint32_t>(seed ^ (seed >> 32));
}

GameHarnessOptions GameHarness::Repeatable(std::uint64_t seed, std::optional<GameMode> mode) {
  using namespace std::chrono;
  GameHarnessOptions options;
  options.game.mode = mode;
  // The daily bonus and the tournament would change the matches with the day they run on, and
  // the texts and names with the locale.
  options.game.lang = "EN";
  options.seed = seed;
  options.startAt = Clock::Utc{date::sys_days{date::year{2026} / 3 / 2} + hours{10}};
  options.picture = glm::ivec2(540, 960);
  options.effects = false;
  return options;
}

bool GameHarness::AtMenu() {
  return GameManager::Instance && GameManager::Instance->gameState == GameState::inMenu &&
         PlayersManager::Instance && PlayersManager::Instance->currentPlayer;
}

GameHarness::GameHarness(const AppPaths& paths, GameHarnessOptions options) : options_(std::move(options)) {
  const std::uint32_t seed = options_.seed ? DeviceSeed(*options_.seed) : Random::FreshSeed();
  device_ = &scene_.AddSystem<Device>(paths, seed);
  if (options_.startAt) {
    device_->clock.SetNow(*options_.startAt);
    device_->clock.SetZone("Etc/UTC");
  }
}

std::string GameHarness::Build() {
  // Before the build, which leaves out what only a picture would show.
  RenderWorld& world = RenderWorld::Of(scene_);
  world.effectsShown = options_.effects;
  if (std::string problem = BuildGameScene(scene_, options_.game, options_.tuning); !problem.empty())
    return problem;
  if (options_.picture) {
    // The steering measures drags in tenths of the screen's width, so both must agree.
    const glm::ivec2 size = *options_.picture;
    for (Camera* camera : world.cameras()) camera->SetPixelSize(size.x, size.y);
    if (UiEvents* ui = scene_.GetSystem<UiEvents>()) ui->SetScreenSize(size);
  }
  if (DataManager* data = DataManager::Instance) {
    if (options_.throwawayRecord) data->fileSystemCalls = &FileSystemCalls::WithoutSync();
    data->SetSavesBehind(options_.savesBehind);
  }
  return {};
}

void GameHarness::Frame(double seconds) {
  scene_.Frame(seconds);
  using namespace std::chrono;
  if (options_.startAt) device_->clock.Advance(round<microseconds>(duration<double>(seconds)));
}

}  // namespace whirl
