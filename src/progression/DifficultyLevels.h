// How many difficulty levels the opponents have. The tuning pads its stages up to this count and
// the progression manager keeps the player's difficulty level between 1 and it.
#pragma once

namespace whirl {

/// Difficulty levels run from 1 to this.
inline constexpr int difficultyLevelCount = 7;

}  // namespace whirl
