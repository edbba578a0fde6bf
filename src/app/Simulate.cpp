/*
 * Runs whole matches by stepping the real game in fixed frames, with an autopilot supplying the
 * input and a recorder turning what it sees into a report. Control comes in through RunSimulate,
 * which hands a seed range to the sweep and otherwise goes through PlayRun, where the data folder
 * is chosen and the console level changed around Simulate. The game's state is reached through its
 * singletons, which are tested for null before use. A run that cannot start yields exit code 2,
 * one that stopped early or lost a save at least 1.
 */
#include "app/Simulate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/Autopilot.h"
#include "app/GameRun.h"
#include "app/ReplayStore.h"
#include "app/SimulateSweep.h"
#include "app/TemporaryFolder.h"
#include "content/GameHarness.h"
#include "content/SceneAsset.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "store/SpinnerMarketList.h"

namespace whirl {

namespace {

/// Game seconds without a recorded match after which the run gives up: a stuck flow, not a
/// long match (the longest mode runs 60 s of clock).
constexpr double stuckAfter = 900.0;

/// Holds the record's difficulty level and the opponent count for the next match, as the tuning
/// panel would: once each time the menu shows.
void PrepareMatch(const SimulateOptions& options) {
  if (options.difficulty)
    if (ProgressManager* progress = ProgressManager::Instance) {
      const int level = *options.difficulty;
      progress->difficultyLevel = level;
      // Experience is set along with the level so the two agree: level 1 gives 0, level 3 gives
      // twice baseDifficultyEXP.
      progress->difficultyEXP = progress->baseDifficultyEXP * (level - 1);
      if (SettingsManager::Instance) SettingsManager::Instance->SetCurrentDifficultyLevelSettings(level);
    }
  if (options.opponents) {
    // The count is held in two places, the settings and the game manager, and both are written so
    // they cannot disagree.
    if (SettingsManager::Instance) SettingsManager::Instance->oponnentCount = *options.opponents;
    if (GameManager::Instance) GameManager::Instance->playerCount = *options.opponents;
  }
}

}  // namespace

SimulateReport Simulate(const SimulateOptions& options, const AppPaths& paths) {
  SimulateReport report;
  report.seed = options.seed;
  const auto wallStart = std::chrono::steady_clock::now();

  GameHarnessOptions start = GameHarness::Repeatable(options.seed, options.mode);
  start.throwawayRecord = !options.durableRecord;
  GameHarness game(paths, std::move(start));
  if (std::string problem = game.Build(); !problem.empty()) {
    report.error = problem;
    return report;
  }
  Scene& scene = game.scene();

  AutopilotOptions pilot;
  pilot.level = options.autopilot;
  pilot.playScreens = true;
  // If the scene asset does not load, the pilot keeps its default radii and the run goes on.
  if (const SceneAssetResult shipped = SceneAsset::Load(paths.assetsDir()); shipped.ok()) {
    pilot.arenaRadius = shipped.scene.radius;
    pilot.hillRadius = shipped.scene.hillRadius;
  }
  Autopilot autopilot(pilot);
  SimulateRecorder recorder;
  std::optional<ReplayKeeper> replays;
  if (options.keepReplays) replays.emplace(scene, paths.assetsDir(), *options.keepReplays);

  bool prepared = false;
  std::size_t continued = 0;
  double lastProgress = 0.0;
  // The order matters: the autopilot's input must be in place before the game steps, and the
  // replay keeper brackets the step so that it sees the state on both sides.
  const auto frame = [&] {
    autopilot.BeforeFrame(scene, simulateFrame);
    if (replays) replays->BeforeFrame();
    game.Frame(simulateFrame);
    if (replays) replays->AfterFrame();
  };
  while (!GameHarness::AtMenu() && scene.time().time() < stuckAfter) frame();
  if (GameManager::Instance) report.mode = GameManager::Instance->gameMode;
  if (const SpinnerMarketList* catalogue =
          GameManager::Instance ? GameManager::Instance->spinnerMarketList : nullptr)
    for (const SpinnerProduct& product : catalogue->products)
      if (product.costType == CostType::coin) report.coinSkinsPrice += product.need;

  // The matches are timed from the frame that presses play the first time.
  bool played = false;
  auto playStart = wallStart;
  double playStartGame = 0.0;
  std::int64_t playStartTick = 0;
  // The last match is over once its Continue has taken the game back to the menu and saved.
  while (static_cast<int>(report.matches.size()) < options.matches || !GameHarness::AtMenu()) {
    // These marks are taken again on every pass until a frame leaves the menu, so they end up
    // holding the moment just before that frame.
    if (!played) {
      playStart = std::chrono::steady_clock::now();
      playStartGame = scene.time().time();
      playStartTick = scene.time().tick();
    }
    // `prepared` limits this to one call per visit to the menu; leaving the menu clears it, so the
    // next match is set up afresh.
    if (GameHarness::AtMenu() && !prepared) {
      PrepareMatch(options);
      prepared = true;
    }
    if (!GameHarness::AtMenu()) prepared = false;
    frame();
    played = played || !GameHarness::AtMenu();
    if (recorder.AfterFrame(scene)) {
      report.matches.push_back(recorder.result());
      lastProgress = scene.time().time();
    }
    // A match is recorded when its end screen shows, but its coins are counted here, back at the
    // menu. `continued` is the number of matches already settled: with one recorded and
    // `continued` at 0 this runs once, then both are 1 and later menu frames skip it.
    if (GameHarness::AtMenu() && continued < report.matches.size()) {
      continued = report.matches.size();
      if (DataManager::Instance)
        report.matches.back().coinsEarned = DataManager::Instance->GetCoinCount() - recorder.coinsAtStart();
      if (options.afterContinue) {
        if (DataManager::Instance) DataManager::Instance->FlushSaves();  // the hook reads the file
        options.afterContinue(scene, report.matches.back());
      }
    }
    // Progress is counted from the last recorded match, or from time 0 before the first one, so
    // the first match shares its allowance with the boot.
    if (scene.time().time() - lastProgress > stuckAfter) {
      report.error =
          fmt::format("match {} did not end within {} s of game time", report.matches.size() + 1, stuckAfter);
      break;
    }
  }
  if (DataManager::Instance) {
    DataManager::Instance->FlushSaves();  // the run ends with its record written
    report.failedSaves = DataManager::Instance->failedSaves();
  }
  const auto wallEnd = std::chrono::steady_clock::now();
  // Without a single press of play the whole run counts as boot, and the match figures stay at
  // zero.
  if (!played) playStart = wallEnd;
  report.gameSeconds = scene.time().time();
  report.fixedSteps = scene.time().tick();
  report.wallSeconds = std::chrono::duration<double>(wallEnd - wallStart).count();
  report.bootWallSeconds = std::chrono::duration<double>(playStart - wallStart).count();
  if (played) {
    report.matchGameSeconds = report.gameSeconds - playStartGame;
    report.matchFixedSteps = report.fixedSteps - playStartTick;
    report.matchWallSeconds = std::chrono::duration<double>(wallEnd - playStart).count();
  }
  return report;
}

std::optional<SimulateReport> PlayRun(const SimulateOptions& options, int& code) {
  std::filesystem::path data;
  std::filesystem::path temporary;
  if (options.dataDir) {
    data = *options.dataDir;
  } else {
    temporary = MakeTemporaryFolder("whirl-simulate");
    if (temporary.empty()) {
      std::fputs("whirl simulate: no temporary folder could be made for the record\n", stderr);
      code = 2;
      return std::nullopt;
    }
    data = temporary;
  }
  SimulateOptions run = options;
  // A folder that is deleted below gains nothing from durable saves, whatever the caller asked
  // for.
  if (!temporary.empty()) run.durableRecord = false;
  std::optional<SimulateReport> played;
  {
    const AppPaths paths = AppPaths::Resolve(data, options.assetsDir);
    if (!paths.ok()) {
      std::fprintf(stderr, "whirl simulate: %s\n", paths.error().c_str());
      code = 2;
    } else {
      // Only warnings and errors: a line per event would cost more than the matches.
      Log::SetConsoleLevel(LogLevel::Warn);
      played = Simulate(run, paths);
      Log::SetConsoleLevel(LogLevel::Info);
      if (!played->error.empty()) {
        std::fprintf(stderr, "whirl simulate: %s\n", played->error.c_str());
        // max keeps a higher code the caller already holds, so a later, milder problem cannot
        // lower it.
        code = std::max(code, 1);
      }
      if (const std::string failed = FailedSavesLine(played->failedSaves); !failed.empty()) {
        std::fprintf(stderr, "whirl simulate: %s\n", failed.c_str());
        code = std::max(code, 1);
      }
    }
  }
  // Simulate's game and `paths` are both gone by now, so the folder is removed after its users. A
  // failed removal is ignored and does not change the exit code.
  if (!temporary.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(temporary, ignored);
  }
  return played;
}

int RunSimulate(const SimulateOptions& options) {
  if (options.seeds) return RunSweep(options);
  int code = 0;
  // A run that stopped early still has a report, so the matches it finished are printed even when
  // the code is 1.
  if (const std::optional<SimulateReport> report = PlayRun(options, code)) {
    const std::string text = options.json ? SimulateJson(*report) : SimulateText(*report);
    std::fputs(text.c_str(), stdout);
  }
  return code;
}

}  // namespace whirl
