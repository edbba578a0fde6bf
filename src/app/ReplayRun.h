// `whirl replay FILE`: a kept match played again. Headless it plays on a throwaway record made
// from the replay's own, and prints the per-match report `whirl simulate` prints.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/Replay.h"
#include "app/SimulateRecorder.h"

namespace whirl {

struct ReplayOptions {
  std::filesystem::path file;
  bool headless = false;
  bool json = false;
  std::optional<std::filesystem::path> assetsDir;
};

/// What a headless playback gave.
struct ReplayOutcome {
  /// The match as `whirl simulate` reports it; its index is the replay's.
  MatchResult match;
  /// The match reached its end or defeat screen.
  bool ended = false;
  /// Game seconds and fixed steps of the whole playback, boot included.
  double gameSeconds = 0.0;
  std::int64_t fixedSteps = 0;
  /// Why it could not be played (a missing asset, a click the game did not offer); "" if it was.
  std::string error;
};

/// Plays `replay` headless in a fresh game on a throwaway data folder holding the replay's record,
/// with the shipped assets of `assetsDir` (unset: the installed ones). The player's own save is
/// never read nor written.
ReplayOutcome PlayReplay(const Replay& replay, const std::optional<std::filesystem::path>& assetsDir);

/// The whole command; returns the process exit code.
int RunReplay(const ReplayOptions& options);

}  // namespace whirl
