// `whirl simulate`: whole matches through the real game flow, headless, with the player's spinner
// on the autopilot — the menu's play button, the count-down, the match, the revive offer declined,
// the end or defeat screen, Continue and the save. The same seed and options play the same
// matches: the randomness is the Device's seeded generator and the clock is fixed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimulateOptions.h"
#include "app/SimulateRecorder.h"

namespace whirl {

class AppPaths;

struct SimulateReport {
  std::uint64_t seed = 0;
  /// The mode the run played (the option, or the scene's own).
  GameMode mode = GameMode::BattleRoyale;
  std::vector<MatchResult> matches;
  /// What every coin skin of the catalogue costs together.
  int coinSkinsPrice = 0;
  /// Game seconds and fixed steps of the whole run, boot included, and the wall seconds it took.
  double gameSeconds = 0.0;
  std::int64_t fixedSteps = 0;
  double wallSeconds = 0.0;
  /// Wall seconds before the first press of play: building the scene, the models, the menu.
  double bootWallSeconds = 0.0;
  /// The matches alone, from the first press of play to the last Continue and save: game
  /// seconds, fixed steps and wall seconds (the throughput figures are taken over these).
  double matchGameSeconds = 0.0;
  std::int64_t matchFixedSteps = 0;
  double matchWallSeconds = 0.0;
  /// Why the run stopped early; empty when every match was played.
  std::string error;
  /// Saves of the record that did not reach the disk (DataManager::failedSaves); not printed in
  /// the report, but the command ends with a line and exit code 1 for them.
  int failedSaves = 0;
};

/// The game frame of a simulation: one fixed step, so every frame steps physics exactly once.
inline constexpr double simulateFrame = 0.02;

/// Plays the matches on the data folder of `paths` (which must be resolved).
SimulateReport Simulate(const SimulateOptions& options, const AppPaths& paths);

/// The report as one JSON document, and as lines for a person.
nlohmann::ordered_json SimulateDocument(const SimulateReport& report);
std::string SimulateJson(const SimulateReport& report);
/// A document as the command prints it.
std::string DumpDocument(const nlohmann::ordered_json& document);
/// What a printed match says of the summary's figures (its spinners are left out), so that
/// documents printed apart can be summed up again.
MatchResult MatchFromJson(const nlohmann::ordered_json& match);
std::string SimulateText(const SimulateReport& report);

/// One run with its folders (a fresh temporary one without --data-dir), its problems said on
/// stderr and `code` raised to the exit code they call for; nothing when it could not start.
std::optional<SimulateReport> PlayRun(const SimulateOptions& options, int& code);

/// The whole command: the run (or the sweep of `--seeds`) and its printout. Returns the process
/// exit code.
int RunSimulate(const SimulateOptions& options);

}  // namespace whirl
