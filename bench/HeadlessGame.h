// The whole game built headless by the game's harness, on a temporary data folder with a fixed
// seed and clock, as `whirl simulate` runs it, the player's spinner on the autopilot that also
// presses the screens' buttons, against the tuned number of opponents or a given one. Only one
// may live at a time: the game's managers are single instances.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "TemporaryFolder.h"
#include "app/Autopilot.h"
#include "content/GameHarness.h"
#include "core/GameManager.h"
#include "platform/device/AppPaths.h"
#include "platform/scene/Scene.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayersManager.h"

namespace whirl::bench {

inline constexpr double frameSeconds = 0.02;  // one fixed step per frame

inline bool GameInPlay() {
  return GameManager::Instance && GameManager::Instance->gameState == GameState::inGame;
}

/// Spinners still in the match.
inline std::size_t SpinnersInPlay() {
  return PlayersManager::Instance ? PlayersManager::Instance->players.size() : 0;
}

class HeadlessGame {
 public:
  /// Makes the scene and its device services; `Build()` then makes it a game (kept apart so that a
  /// benchmark can time it). The record lives in `dataDir`, or without it in a temporary folder of
  /// the game's own.
  HeadlessGame(GameMode mode, std::uint32_t seed, const std::filesystem::path& dataDir = {},
               std::optional<int> opponents = std::nullopt)
      : game_(AppPaths::Resolve(dataDir.empty() ? folder_.path() : dataDir, AppPaths::SourceAssetsDir()),
              Start(mode, seed)),
        opponents_(opponents) {}

  /// The game's scene, as the app builds it; an error text, empty when it built.
  std::string Build() { return game_.Build(); }

  Scene& scene() { return game_.scene(); }

  /// The player's input for the coming frame; kept out of the frame so it can stay untimed.
  void Steer() { autopilot_.BeforeFrame(game_.scene(), frameSeconds); }
  /// One frame of exactly one fixed step.
  void Frame() { game_.Frame(frameSeconds); }
  void Play() {
    Steer();
    Frame();
  }

  /// Builds, boots to the menu, lets the autopilot press play and runs `intoPlay` game seconds
  /// of the match. False when the game did not get there.
  bool StartMatch(double intoPlay) {
    if (!Build().empty() || !PlayUntil(GameHarness::AtMenu, 30.0)) return false;
    if (opponents_) {  // as the tuning panel sets it, before play is pressed
      if (SettingsManager::Instance) SettingsManager::Instance->oponnentCount = *opponents_;
      if (GameManager::Instance) GameManager::Instance->playerCount = *opponents_;
    }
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
  /// As `whirl simulate` starts, its record thrown away after.
  static GameHarnessOptions Start(GameMode mode, std::uint32_t seed) {
    GameHarnessOptions start = GameHarness::Repeatable(seed, mode);
    start.throwawayRecord = true;
    return start;
  }

  TemporaryFolder folder_;  // outlives the scene, whose record lives in it
  GameHarness game_;
  std::optional<int> opponents_;
  Autopilot autopilot_{AutopilotOptions{2, true, 12.0f, 3.5f}};
};

}  // namespace whirl::bench
