/*
 * Rebuilds a recorded match in a fresh headless game and turns the result into a report and an
 * exit code. RunReplay loads the file and hands it to PlayReplay, which puts the recorded save in
 * a temporary folder and calls PlayIn to boot the game there. PlayIn brings the menu to the
 * recorded state before it feeds in the recorded frames. Failures travel back as text in
 * ReplayOutcome::error, and a match may also play without error yet never end.
 */
#include "app/ReplayRun.h"

#include <cstdio>
#include <system_error>

#include "app/ReplayPlayer.h"
#include "app/Simulate.h"
#include "app/TemporaryFolder.h"
#include "content/GameHarness.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/device/Device.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystemCalls.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

namespace {

/// Game seconds the boot may take to reach the menu before the playback gives up.
constexpr double bootLimit = 900.0;

// The order matters: clock, zone, language and tuning are set before Build, and the ReplayPlayer
// is made only once the menu is up. The game lives in this scope and is gone when the function
// returns.
ReplayOutcome PlayIn(const Replay& replay, const AppPaths& paths) {
  ReplayOutcome outcome;
  GameHarnessOptions start = GameHarness::Repeatable(0, replay.mode);
  start.game.lang = replay.language;
  start.tuning = replay.tuning;
  start.startAt = Clock::Utc{std::chrono::microseconds{replay.clock}};
  start.throwawayRecord = true;
  GameHarness game(paths, std::move(start));
  if (!replay.zone.empty()) game.device().clock.SetZone(replay.zone);
  if (std::string problem = game.Build(); !problem.empty()) {
    outcome.error = problem;
    return outcome;
  }
  // Boot frames have a fixed length and stop at the menu or at bootLimit, so the check after the
  // loop tells which of the two it was.
  Scene& scene = game.scene();
  while (!GameHarness::AtMenu() && scene.time().time() < bootLimit) game.Frame(simulateFrame);
  if (!GameHarness::AtMenu()) {
    outcome.error = "the game did not reach its menu";
    return outcome;
  }
  // Frames of one fixed step each, so that the menu shows as many steps as it had.
  const std::int64_t menuTick = scene.time().tick();
  ReplayPlayer player(scene, replay);
  while (scene.time().tick() - menuTick < player.MenuSteps()) game.Frame(simulateFrame);
  // One more frame of the length the player asks for, between the last menu step and the first
  // recorded frame; it is left out when there is no lead.
  if (const double lead = player.LeadIn(); lead > 0.0) game.Frame(lead);
  SimulateRecorder recorder;
  // The player gives the length of each frame before it runs and is told when it is over. The loop
  // goes on after the match has ended, so that the remaining frames can take the game back to the
  // menu.
  while (!player.done()) {
    game.Frame(player.BeforeFrame());
    player.AfterFrame();
    if (recorder.AfterFrame(scene)) {
      outcome.match = recorder.result();
      outcome.ended = true;
    }
  }
  outcome.error = player.error();
  // Back in the menu, the coins earned are the change in the purse: 1200 at the start and 1250 now
  // give 50. If the menu was not reached, the recorder's own figure stands.
  if (outcome.ended && GameHarness::AtMenu() && DataManager::Instance)
    outcome.match.coinsEarned = DataManager::Instance->GetCoinCount() - recorder.coinsAtStart();
  outcome.match.index = replay.match;
  outcome.gameSeconds = scene.time().time();
  outcome.fixedSteps = scene.time().tick();
  return outcome;
}

}  // namespace

ReplayOutcome PlayReplay(const Replay& replay, const std::optional<std::filesystem::path>& assetsDir) {
  ReplayOutcome outcome;
  const std::filesystem::path folder = MakeTemporaryFolder("whirl-replay");
  if (folder.empty()) {
    outcome.error = "no temporary folder could be made for the replay's record";
    return outcome;
  }
  // The record must be in place before PlayIn builds the game on this folder.
  const AtomicWriteResult written =
      AtomicFile::Write(folder / DataManager::originName, replay.record, FileSystemCalls::WithoutSync());
  if (!written.ok()) {
    outcome.error = written.error;
  } else {
    const AppPaths paths = AppPaths::Resolve(folder, assetsDir);
    if (!paths.ok()) {
      outcome.error = paths.error();
    } else {
      // Only warnings and errors: the report is the playback's output.
      Log::SetConsoleLevel(LogLevel::Warn);
      outcome = PlayIn(replay, paths);
      Log::SetConsoleLevel(LogLevel::Info);
    }
  }
  // Reached on failure as well, so the folder does not outlive the call. The error code overload
  // keeps a failed removal from throwing, and the outcome stays as it was.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return outcome;
}

// Exit codes: 2 when the file is refused or the viewer is asked for, 1 when playback fails or the
// match does not end, 0 otherwise.
int RunReplay(const ReplayOptions& options) {
  const ReplayRead read = ReplayFile::Load(options.file);
  if (!read.ok()) {
    std::fprintf(stderr, "whirl replay: %s is refused: %s\n", options.file.string().c_str(),
                 read.error.c_str());
    return 2;
  }
  if (!options.headless) {
    std::fputs("whirl replay: the replay viewer is not built yet; play it with --headless\n", stderr);
    return 2;
  }
  const ReplayOutcome outcome = PlayReplay(read.replay, options.assetsDir);
  if (!outcome.error.empty()) {
    std::fprintf(stderr, "whirl replay: %s\n", outcome.error.c_str());
    return 1;
  }
  SimulateReport report;
  report.mode = read.replay.mode;
  report.gameSeconds = outcome.gameSeconds;
  report.fixedSteps = outcome.fixedSteps;
  // An unfinished match is left out of the report, which is still printed before the command
  // returns 1.
  if (outcome.ended) report.matches.push_back(outcome.match);
  std::fputs((options.json ? SimulateJson(report) : SimulateText(report)).c_str(), stdout);
  if (!outcome.ended) {
    std::fputs("whirl replay: the match did not reach its end in the replay\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace whirl
