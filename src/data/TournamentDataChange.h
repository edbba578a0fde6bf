// The fields of a DataManager::SetTournamentData call: each one given replaces its field of the
// record, each one left out keeps it. Written with designated initializers:
// `SetTournamentData({.currentPlayed = true})`.
#pragma once

#include <optional>

namespace whirl {

struct TournamentDataChange {
  std::optional<int> participated = std::nullopt;
  std::optional<int> win = std::nullopt;
  std::optional<int> lose = std::nullopt;
  std::optional<bool> currentPlayed = std::nullopt;
  std::optional<bool> currentHasSecondChance = std::nullopt;
  std::optional<int> currentRound = std::nullopt;
  std::optional<bool> currentParticipated = std::nullopt;
  std::optional<bool> currentEnded = std::nullopt;
  std::optional<bool> currentBonusCollected = std::nullopt;
};

}  // namespace whirl
