// The whole game built headless as the app builds it, on a temporary data folder with a fixed
// seed and clock, the player's spinner on the autopilot that also presses the screens' buttons.
// Only one may live at a time: the game's managers are single instances.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "TemporaryFolder.h"
#include "app/Autopilot.h"
#include "content/GameScene.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystemCalls.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/UiEvents.h"
#include "spinners/PlayersManager.h"

namespace whirl::bench {

inline constexpr double frameSeconds = 0.02;  // one fixed step per frame

inline bool GameInMenu() {
  return GameManager::Instance && GameManager::Instance->gameState == GameState::inMenu &&
         PlayersManager::Instance && PlayersManager::Instance->currentPlayer;
}

inline bool GameInPlay() {
  return GameManager::Instance && GameManager::Instance->gameState == GameState::inGame;
}

/// Spinners still in the match.
inline std::size_t SpinnersInPlay() {
  return PlayersManager::Instance ? PlayersManager::Instance->players.size() : 0;
}

class HeadlessGame {
 public:
  /// Builds the scene; `Build()` then makes it a game (kept apart so that a benchmark can time it).
  /// The record lives in `dataDir`, or without it in a temporary folder of the game's own.
  HeadlessGame(GameMode mode, std::uint32_t seed, const std::filesystem::path& dataDir = {}) : mode_(mode) {
    const std::filesystem::path& data = dataDir.empty() ? folder_.path() : dataDir;
    device_ = &scene.AddSystem<Device>(AppPaths::Resolve(data, AppPaths::SourceAssetsDir()), seed);
    using namespace std::chrono;
    device_->clock.SetNow(Clock::Utc{date::sys_days{date::year{2026} / 3 / 2} + hours{10}});
    device_->clock.SetZone("Etc/UTC");
  }

  /// The game's scene, as the app builds it; an error text, empty when it built.
  std::string Build() {
    GameSceneOptions options;
    options.mode = mode_;
    options.lang = "EN";
    RenderWorld::Of(scene).effectsShown = false;  // nothing draws them, as in `whirl simulate`
    std::string problem = BuildGameScene(scene, options);
    // Its record is thrown away after, like `whirl simulate`'s: saves need not wait for the disk.
    if (DataManager::Instance) {
      DataManager::Instance->fileSystemCalls = &FileSystemCalls::WithoutSync();
      DataManager::Instance->SetSavesBehind(true);  // as in the game
    }
    for (Camera* camera : RenderWorld::Of(scene).cameras()) camera->SetPixelSize(540, 960);
    if (UiEvents* ui = scene.GetSystem<UiEvents>()) ui->SetScreenSize({540.0f, 960.0f});
    return problem;
  }

  /// The player's input for the coming frame; kept out of the frame so it can stay untimed.
  void Steer() { autopilot_.BeforeFrame(scene, frameSeconds); }
  /// One frame of exactly one fixed step.
  void Frame() {
    scene.Frame(frameSeconds);
    device_->clock.Advance(std::chrono::microseconds(Time::fixedStep));
  }
  void Play() {
    Steer();
    Frame();
  }

  /// Builds, boots to the menu, lets the autopilot press play and runs `intoPlay` game seconds
  /// of the match. False when the game did not get there.
  bool StartMatch(double intoPlay) {
    if (!Build().empty()) return false;
    return PlayUntil(GameInPlay, 30.0) && PlayFor(intoPlay) && GameInPlay();
  }

  template <class Done>
  bool PlayUntil(Done done, double limit) {
    for (double spent = 0.0; spent < limit; spent += frameSeconds) {
      if (done()) return true;
      Play();
    }
    return done();
  }
  bool PlayFor(double seconds) {
    for (double spent = 0.0; spent < seconds; spent += frameSeconds) Play();
    return true;
  }

 private:
  TemporaryFolder folder_;  // outlives the scene, whose record lives in it
  GameMode mode_;
  Autopilot autopilot_{AutopilotOptions{2, true, 12.0f, 3.5f}};

 public:
  Scene scene;

 private:
  Device* device_ = nullptr;
};

}  // namespace whirl::bench
