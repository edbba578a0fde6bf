// The player's tournament statistics and the tournament in progress, as the player record keeps
// them.
#pragma once

#include "data/CurrentTournamentData.h"

namespace whirl {

struct TournamentData {
  int participated = 0;
  int win = 0;
  int lose = 0;
  CurrentTournamentData current;

  bool operator==(const TournamentData&) const = default;
};

}  // namespace whirl
