// The headless run: the game without a window or GL, stepped in 1/60 s frames as fast as
// the machine goes, for servers, tests and timing.
#pragma once

#include "app/CommandLine.h"

namespace whirl {

class AppPaths;

/// Runs the game until `options.runFor` seconds of game time (forever when unset), then logs the
/// match state. Returns the process exit code.
int RunHeadless(const Options& options, const AppPaths& paths);

}  // namespace whirl
