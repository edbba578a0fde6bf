// What the spinners and the crown tell the match controller, whose rules decide what follows.
// The controller publishes itself in `current`; in a scene without one nothing follows.
#pragma once

#include "platform/scene/ObjectRef.h"

namespace whirl {

class Spinner;

class MatchEvents {
 public:
  static inline MatchEvents* current = nullptr;

  /// `broken` has just broken apart in play (its own part of the break is done).
  virtual void SpinnerBroke(Spinner& broken) = 0;
  /// The spinners play again after a revive: the match is back in play.
  virtual void BackInPlay() = 0;
  /// The crown found a King: the off-screen arrow leaves `crown` for the King.
  virtual void CrownTaken(const ObjectRef& crown) = 0;
  /// The King broke and the crown fell: the off-screen arrow leaves `king` for the crown.
  virtual void CrownDropped(const ObjectRef& king) = 0;

 protected:
  ~MatchEvents() = default;
};

}  // namespace whirl
