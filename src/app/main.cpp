// whirl: parses the command line and starts the run it asks for.
#include <SDL.h>

#include <cstdio>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowedRun.h"
#include "platform/log/Log.h"

int main(int argc, char** argv) {
  using namespace whirl;
  const CommandLine command = CommandLine::Parse(argc, argv);
  if (!command.options) {
    std::fputs(command.output.c_str(), stdout);
    std::fputs(command.error.c_str(), stderr);
    return command.exitCode;
  }
  const Options& options = *command.options;
  if (options.seed) Log::Info("App", "Seed {}", *options.seed);

  std::string error;
  const auto assets = AssetFolder::Find(options.assetsDir, AssetFolder::BinaryFolder(), error);
  if (options.headless) {
    // Nothing headless reads the assets yet, so only a folder named on purpose must be right.
    if (!assets && options.assetsDir) {
      std::fprintf(stderr, "whirl: %s\n", error.c_str());
      return 2;
    }
    return RunHeadless(options);
  }
  if (!assets) {
    std::fprintf(stderr, "whirl: %s\n", error.c_str());
    return 2;
  }
  const int code = options.screenshot ? RunScreenshot(options, *assets) : RunWindowed(options, *assets);
  SDL_Quit();
  return code;
}
