// The state of the daily tournament in progress, as the player record keeps it. Its defaults are
// those of a tournament not yet entered: first round ahead, second chance still available.
#pragma once

#include <string>

namespace whirl {

struct CurrentTournamentData {
  bool participated = false;
  bool ended = false;
  bool played = false;
  bool bonusCollected = false;
  bool hasSecondChance = true;
  /// Rounds left after the current one: 4 in the first round down to 0 in the Final.
  int round = 4;
  /// UTC date-times in DateTimeText form; empty when not fixed yet.
  std::string startTime;
  std::string endTime;

  bool operator==(const CurrentTournamentData&) const = default;
};

}  // namespace whirl
