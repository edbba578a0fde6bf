// Whether the tournament's per-frame countdown runs: it waits while a roll-over is in progress.
#pragma once

namespace whirl {

enum class TournamentCheck { wait = 0, update = 1 };

}  // namespace whirl
