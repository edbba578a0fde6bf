// The tournament screen's controls that the game wires: its buttons and the widgets the
// TournamentManager refreshes.
#pragma once

namespace whirl {

struct TournamentScreenParts {};

}  // namespace whirl
