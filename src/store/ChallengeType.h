// For a challenge skin: which of the player's totals counts toward its need.
#pragma once

namespace whirl {

enum class ChallengeType {
  none = 0,
  kill = 1,
  win = 2,
  attempt = 3,
  rank = 4,
};

}  // namespace whirl
