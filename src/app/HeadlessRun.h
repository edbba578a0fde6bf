// The headless run: the game without a window or GL, stepped in 1/60 s frames as fast as
// the machine goes, for servers, tests and timing.
#pragma once

#include <vector>

#include "app/CommandLine.h"
#include "app/Script.h"

namespace whirl {

class AppPaths;

/// Runs the game until `options.runFor` seconds of game time (forever when unset) or until
/// SIGTERM or SIGINT, writes the saves still behind the game, then logs the match state. Returns
/// the process exit code (0 when a signal stopped it).
int RunHeadless(const Options& options, const AppPaths& paths);
/// The same, driven by a script (which may not take screenshots: there is no picture).
int RunHeadless(const Options& options, const AppPaths& paths, std::vector<ScriptStep> steps);

}  // namespace whirl
