// The whole game in a scene of its own, started the way every run starts it: the device services
// of the run's folders, seed and clock, then the game built from the shipped assets and fitted to
// its picture. The window, the headless runs, `whirl simulate`, the benchmarks and the tests all
// build the game here, so that one seed is one game in each of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "content/GameScene.h"
#include "platform/device/Clock.h"
#include "platform/scene/Scene.h"

namespace whirl {

class AppPaths;
class Device;

struct GameHarnessOptions {
  /// The mode and the language of the game.
  GameSceneOptions game;
  /// The run's seed; unset draws a fresh one, so that every run differs.
  std::optional<std::uint64_t> seed;
  /// Sets the clock to this instant, with local time in UTC, so that neither the day nor the
  /// machine's zone changes the game; unset follows the system's clock and zone.
  std::optional<Clock::Utc> startAt;
  /// The picture the cameras and the screens are fitted to once the game is built; unset leaves
  /// them to the run (a window fits them every frame).
  std::optional<glm::ivec2> picture;
  /// Saves are handed to the record's writer thread, as the game makes them; false writes each
  /// one before it returns.
  bool savesBehind = true;
  /// The record is thrown away after the run, so its saves need not wait for the disk.
  bool throwawayRecord = false;
  /// The tuning's JSON text in place of the shipped file's: a replay's.
  std::optional<std::string> tuning;
  /// Particle effects are simulated. A run that draws nothing can leave them out: play never
  /// reads them.
  bool effects = true;
};

class GameHarness {
 public:
  /// The device's generator seed of a run's seed: both halves of it count.
  static std::uint32_t DeviceSeed(std::uint64_t seed);
  /// A headless run that plays the same matches every time from `seed`: the same morning
  /// (2026-03-02 10:00 UTC) whatever the day, the English table whatever the locale, a
  /// phone-shaped picture, and no particle effects (nothing draws them).
  static GameHarnessOptions Repeatable(std::uint64_t seed, std::optional<GameMode> mode);
  /// The game shows its menu with the player's spinner on the stage.
  static bool AtMenu();

  /// A fresh scene with the device services of `paths` (resolved) and the options' seed and
  /// clock; Build makes it the game. One harness at a time: the game's managers are single.
  GameHarness(const AppPaths& paths, GameHarnessOptions options);
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  /// Builds the game into the scene (its boot starts on the first frame). Returns one sentence
  /// naming the shipped file that is missing or damaged (the scene is then unusable), or "".
  std::string Build();
  /// One frame of `seconds` of game time; a clock set at the start moves on with it.
  void Frame(double seconds);

  Scene& scene() { return scene_; }
  Device& device() { return *device_; }

 private:
  GameHarnessOptions options_;
  Scene scene_;
  Device* device_ = nullptr;
};

}  // namespace whirl
