// How a skin of the catalogue is unlocked. The values are those the catalogue file and the
// store screens use.
#pragma once

namespace whirl {

enum class CostType {
  free = 0,
  rewarded = 1,
  challenge = 2,
  coin = 3,
  premium = 4,
};

}  // namespace whirl
