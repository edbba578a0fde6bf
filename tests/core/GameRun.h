// The whole game, headless, on a temporary data folder with a fixed seed and clock: built by the
// GameHarness, then driven by game time (the clock stays where it was set). Each save is
// written before it returns, so a test can read the file at once. Several runs on one folder are
// several starts.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "../data/DataRun.h"
#include "content/GameHarness.h"
#include "content/GameScene.h"
#include "core/GameManager.h"
#include "platform/device/AppPaths.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiEvents.h"
#include "spinners/PlayersManager.h"
#include "ui/MenuManager.h"

namespace whirl {

class GameRun {
 public:
  /// Frames of 0.02 s: game times of the tests fall on frame boundaries, so timings are exact.
  static constexpr double frame = 0.02;

  explicit GameRun(const std::filesystem::path& dataDir, GameSceneOptions options = {},
                   std::uint32_t seed = 7, Clock::Utc now = MorningOfTheTenth())
      : game_(AppPaths::Resolve(dataDir, AppPaths::SourceAssetsDir()), Start(std::move(options), seed, now)),
        scene_(game_.scene()),
        error_(game_.Build()) {}

  const std::string& error() const { return error_; }
  Scene& scene() { return scene_; }
  Device& device() { return game_.device(); }
  GameManager& game() { return *GameManager::Instance; }
  MenuManager& menu() { return *MenuManager::Instance; }
  ScreenSet& screens() { return MenuManager::Instance->Screens(); }
  PlayersManager& players() { return *PlayersManager::Instance; }
  double time() const { return scene_.time().time(); }

  /// Frames until the match controller has put the player's spinner on the menu stage; the game
  /// time when it did, or a negative number when it did not within `limit` seconds.
  double BootToMenu(double limit = 10.0) {
    while (time() < limit) {
      scene_.Frame(frame);
      if (PlayersManager::Instance && PlayersManager::Instance->currentPlayer) return time();
    }
    return -1.0;
  }

  void Advance(double seconds) { scene_.Advance(seconds, frame); }

  /// From the menu: presses play and runs frames until the match is in play. The game time it
  /// started, or a negative number when it did not within `limit` seconds.
  double PlayUntilStarted(double limit = 10.0) {
    MenuManager::Instance->OnPlayButtonPressed();
    return RunUntil([] { return GameManager::Instance->gameState == GameState::inGame; }, limit);
  }

  /// Frames until `done()` holds; the game time then, or negative after `limit` more seconds.
  template <class Done>
  double RunUntil(Done done, double limit) {
    const double end = time() + limit;
    while (time() < end) {
      scene_.Frame(frame);
      if (done()) return time();
    }
    return -1.0;
  }

 private:
  static GameHarnessOptions Start(GameSceneOptions options, std::uint32_t seed, Clock::Utc now) {
    GameHarnessOptions start;
    start.game = std::move(options);
    start.seed = seed;
    start.startAt = now;
    start.picture = glm::ivec2(540, 960);  // phone-shaped, the same for the cameras and the screens
    start.savesBehind = false;
    return start;
  }

  GameHarness game_;
  Scene& scene_;
  std::string error_;
};

}  // namespace whirl
