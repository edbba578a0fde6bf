// Starts the game in a scene: the device services from the command line (folders, seed), then
// the whole game from the shipped assets, booting on the first frame.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace whirl {

class AppPaths;
class Scene;

/// Builds the game into the empty `scene`. Returns one sentence when a shipped file is missing or
/// damaged ("" on success); the caller reports it and exits.
std::string StartGame(Scene& scene, const Options& options, const AppPaths& paths);

}  // namespace whirl
