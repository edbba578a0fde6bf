/*
 * Runs the game without a window by stepping its scene in fixed frames until the time is up, the
 * script is done or a signal arrives. Both forms start the game through `Start`, then call `Stop`
 * to write the saves, and finally `Finish`, which turns failed saves into the exit code. Code 2
 * means the run never began, 1 that the script or a save failed.
 */
#include "app/HeadlessRun.h"

#include "app/GameRun.h"
#include "app/ReplayStore.h"
#include "app/ScriptPlayer.h"
#include "app/StopSignals.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

namespace {

const char* StateName(GameState state) {
  switch (state) {
    case GameState::inMenu:
      return "inMenu";
    case GameState::inPreGame:
      return "inPreGame";
    case GameState::inGame:
      return "inGame";
    case GameState::endGame:
      return "endGame";
  }
  return "?";
}

// Game seconds per step, whatever the real time taken: 10 s of game time is about 600 frames.
constexpr double frame = 1.0 / 60.0;

/// Starts the game: true, or false with the problem logged.
bool Start(std::optional<GameHarness>& game, const Options& options, const AppPaths& paths,
           std::optional<glm::ivec2> picture = {}) {
  const std::string problem = StartGame(game, options, paths, picture);
  if (!problem.empty()) Log::Error("App", "{}", problem);
  return problem.empty();
}

/// Writes the saves still behind the game and logs where it stopped.
void Stop(const Scene& scene, const StopSignals& signals) {
  if (const int signal = signals.requested())
    Log::Info("App", "{} received: writing the saves, then stopping", StopSignals::Name(signal));
  // Has to come before `Finish`, which counts the failed saves and would miss those still waiting.
  FinishGame();
  const GameManager* game = GameManager::Instance;
  Log::Info("App", "Stopped at {:.2f} s of game time in state {}", scene.time().time(),
            game ? StateName(game->gameState) : "none (the game did not start)");
}

/// The exit code of a run that went as `code` says, once Stop has written its last saves: 1 (and a
/// closing line) when some of the record's saves failed.
int Finish(int code) {
  if (!DataManager::Instance) return code;
  const std::string failed = FailedSavesLine(DataManager::Instance->failedSaves());
  if (failed.empty()) return code;
  Log::Error("App", "{}", failed);
  // Failed saves turn a 0 into 1, but never replace a code that already reports a problem.
  return code == 0 ? 1 : code;
}

}  // namespace

int RunHeadless(const Options& options, const AppPaths& paths) {
  // Made before the game, so it is in place during the start and outlives the game on return.
  const StopSignals signals;
  std::optional<GameHarness> game;
  if (!Start(game, options, paths)) return 2;
  Scene& scene = game->scene();
  Log::Info("App", "Headless run for {}", options.runFor ? std::to_string(*options.runFor) + " s" : "ever");
  if (options.runFor) {
    // The callback lets a signal end the run before its time is up.
    scene.Advance(*options.runFor, frame, [&] { return signals.requested() != 0; });
  } else {
    while (!signals.requested()) scene.Frame(frame);
  }
  Stop(scene, signals);
  return Finish(0);
}

int RunHeadless(const Options& options, const AppPaths& paths, std::vector<ScriptStep> steps) {
  // The whole script is checked before the game starts, so a screenshot in its last step is
  // refused at once and not after a long run.
  for (const ScriptStep& step : steps)
    if (step.kind == ScriptStep::Kind::Screenshot) {
      Log::Error("Script", "line {}: a screenshot needs a picture; run the script without --headless",
                 step.line);
      return 2;
    }
  const StopSignals signals;
  // One size serves both the game's picture and the script player, so the two agree on the screen.
  const glm::vec2 screen(540.0f, 960.0f);
  std::optional<GameHarness> game;
  if (!Start(game, options, paths, glm::ivec2(screen))) return 2;
  Scene& scene = game->scene();
  ScriptPlayer player(std::move(steps));
  // Declared after `game`, whose scene it is given, so it is destroyed first.
  ReplayKeeper replays(scene, paths.assetsDir(), ReplayStore(paths.dataDir()));
  // `runFor` also cuts off a script that has steps left.
  while (!player.done() && !signals.requested() &&
         (!options.runFor || scene.time().time() < *options.runFor)) {
    // The script's input goes in first, and the replay keeper then brackets the very frame that
    // input drives.
    player.BeforeFrame(scene, screen, frame);
    replays.BeforeFrame();
    scene.Frame(frame);
    replays.AfterFrame();
  }
  Stop(scene, signals);
  // Looked at after `Stop`, so a script that fails still gets its saves written.
  if (!player.error().empty()) {
    Log::Error("Script", "{}", player.error());
    return Finish(1);
  }
  return Finish(0);
}

}  // namespace whirl
