// whirl: parses the command line and starts the run it asks for.
#include <SDL.h>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/LayoutTour.h"
#include "app/Script.h"
#include "app/Simulate.h"
#include "app/SimulateSweep.h"
#include "app/WindowedRun.h"
#include "platform/device/AppPaths.h"
#include "platform/log/Log.h"

int main(int argc, char** argv) {
  using namespace whirl;
  const CommandLine command = CommandLine::Parse(argc, argv);
  // Without options there is nothing to run: whatever text the parse left goes to stdout and
  // stderr, and its exit code becomes the program's.
  if (!command.options) {
    std::fputs(command.output.c_str(), stdout);
    std::fputs(command.error.c_str(), stderr);
    return command.exitCode;
  }
  const Options& options = *command.options;
  // Before the folders are resolved: none of these touches the player's own record.
  if (options.mergeShards) return RunMerge(*options.mergeShards);
  // The order of these tests settles which run wins when several are asked for; each returns at
  // once, so no file log is started for them here.
  if (options.simulate) return RunSimulate(*options.simulate);
  if (options.replay) return RunReplay(*options.replay);
  if (options.layoutReport) return RunLayoutReport(*options.layoutReport);

  const AppPaths paths = AppPaths::Resolve(options.dataDir, options.assetsDir);
  if (!paths.ok()) {
    std::fprintf(stderr, "whirl: %s\n", paths.error().c_str());
    return 2;
  }
  // The log folder lies under the state folder, so this has to wait until the paths have resolved.
  Log::StartFileLog(paths.stateDir() / "logs");
  if (options.script) {
    ScriptParse script = Script::Load(*options.script);
    if (!script.ok()) {
      std::fprintf(stderr, "whirl: %s\n", script.error.c_str());
      return 2;
    }
    // A script takes precedence over a screenshot. Both branches return, so the steps are moved
    // out only once.
    if (options.headless) return RunHeadless(options, paths, std::move(script.steps));
    const int code = RunScript(options, paths, std::move(script.steps));
    SDL_Quit();
    return code;
  }
  if (options.headless) return RunHeadless(options, paths);
  const int code = options.screenshot ? RunScreenshot(options, paths) : RunWindowed(options, paths);
  // The exit code is kept in a variable so that SDL shuts down only after the run has returned.
  SDL_Quit();
  return code;
}
