// `whirl layout-report`: the game brought up as it boots, headless, on a fresh record, then taken
// through each state of the screens a player meets by the calls the game itself makes (buttons
// pressed by name, a finger on the screen, the managers' own calls for what a day, a level or an
// unlocked skin brings); each state is looked at by the LayoutCheck. The menus have a game of
// their own, and so has each mode's matches: one that the player loses (driving off the arena,
// revived once) and one that the autopilot plays to its end screen.
#pragma once

#include "app/LayoutReport.h"
#include "app/LayoutReportOptions.h"

namespace whirl {

class AppPaths;

/// Seconds of game time each frame of the tour takes: one fixed step, as `whirl simulate`.
inline constexpr double layoutFrame = 0.02;

/// Visits every state with the data folder of `paths` (which must be resolved) as the record's.
/// A state that could not be reached is in the report with a problem that says why; a game that
/// does not start, or a language that is not shipped, leaves the report's `error` set.
LayoutReport TourLayout(const LayoutReportOptions& options, const AppPaths& paths);

/// The whole command on a fresh temporary folder: the tour, the printout, and the exit code (0
/// without problems, 1 with some, 2 when the tour could not run).
int RunLayoutReport(const LayoutReportOptions& options);

}  // namespace whirl
