// Addition for the counts the game keeps (coins, experience, totals, starts): a sum past either
// end of an int stops at that end instead of wrapping round, so a count at the top stays there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace whirl {

constexpr int SaturatingAdd(int count, int amount) {
  constexpr std::int64_t low = std::numeric_limits<int>::min();
  constexpr std::int64_t high = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::int64_t{count} + amount, low, high));
}

}  // namespace whirl
