// What `whirl simulate` was asked for: how many matches, of which mode, against whom, with which
// autopilot and seed, and how to print them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "common/GameMode.h"

namespace whirl {

class Scene;
struct MatchResult;

struct SimulateOptions {
  /// Matches to play, 1 or more.
  int matches = 1;
  /// Overrides the scene's game mode.
  std::optional<GameMode> mode;
  /// Opponents in every match; unset keeps the tuned count.
  std::optional<int> opponents;
  /// The record's difficulty level (1 to 7), held for every match; unset lets it move as usual.
  std::optional<int> difficulty;
  /// The autopilot's level (see Autopilot.h).
  int autopilot = 2;
  std::uint64_t seed = 1;
  /// A sweep: each seed from first to last plays `matches` on a fresh record of its own.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> seeds;
  bool json = false;
  /// Where the record lives; unset plays on a fresh temporary folder that is removed after.
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assetsDir;
  /// Writes each match's replay into this folder (match-0000.json on, by the match's index).
  std::optional<std::filesystem::path> keepReplays;
  /// Saves reach the disk before they count (the game's own saves); a record thrown away after
  /// the run skips the syncs, which would otherwise take most of its wall time.
  bool durableRecord = true;
  /// Called once per match, on the frame its Continue has brought the game back to the menu and
  /// saved the record; the scene is the run's own. Unset for the command.
  std::function<void(Scene&, const MatchResult&)> afterContinue;
};

}  // namespace whirl
