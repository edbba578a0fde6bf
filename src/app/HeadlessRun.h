// The headless run: the demo scene without a window or GL, stepped in 1/60 s frames as fast as
// the machine goes, for servers, tests and timing.
#pragma once

#include "app/CommandLine.h"

namespace whirl {

/// Runs until `options.runFor` seconds of game time (forever when unset), then logs where the
/// ball ended up. Returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace whirl
