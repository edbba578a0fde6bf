// Starts the game of a run from the command line: the device services of its folders and seed,
// then the whole game from the shipped assets, booting on the first frame; and ends it with its
// saves on disk.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/CommandLine.h"
#include "content/GameHarness.h"

namespace whirl {

class AppPaths;

/// Makes `game` the game the options ask for: the --seed (logged; a fresh one without it), the
/// mode and the language, its saves behind its frames, fitted to `picture` when one is given.
/// Returns one sentence when a shipped file is missing or damaged ("" on success); the caller
/// reports it and exits.
std::string StartGame(std::optional<GameHarness>& game, const Options& options, const AppPaths& paths,
                      std::optional<glm::ivec2> picture = {});
/// Writes every save still behind the game: a run calls it as it stops, however it was asked to
/// (its time or script at an end, a signal, the window closed), so that nothing it saved is lost
/// to what comes after (the scene's end would write them too, after the window's teardown).
void FinishGame();

/// The closing line of a run in which `failed` saves of the record did not reach the disk, so that
/// a script that ran the game learns of it; "" for none.
std::string FailedSavesLine(int failed);

}  // namespace whirl
