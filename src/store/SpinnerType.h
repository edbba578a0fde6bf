// The play style a skin is labelled with in the catalogue; carried as configured, the game does
// not read it.
#pragma once

namespace whirl {

enum class SpinnerType {
  balance = 0,
  attack = 1,
  defense = 2,
};

}  // namespace whirl
