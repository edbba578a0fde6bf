// Starts the game in a scene: the device services from the command line (folders, seed), then
// the whole game from the shipped assets, booting on the first frame; and ends it with its saves
// on disk.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace whirl {

class AppPaths;
class Scene;

/// Builds the game into the empty `scene`. Returns one sentence when a shipped file is missing or
/// damaged ("" on success); the caller reports it and exits.
std::string StartGame(Scene& scene, const Options& options, const AppPaths& paths);
/// Writes every save still behind the game: a run calls it as it stops, however it was asked to
/// (its time or script at an end, a signal, the window closed), so that nothing it saved is lost
/// to what comes after (the scene's end would write them too, after the window's teardown).
void FinishGame();

/// The closing line of a run in which `failed` saves of the record did not reach the disk, so that
/// a script that ran the game learns of it; "" for none.
std::string FailedSavesLine(int failed);

}  // namespace whirl
