// How a skin of the catalogue is unlocked. The catalogue file names them ("coin"); the store
// screens show each kind its own way.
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
