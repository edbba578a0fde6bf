/*
 * Extends or restarts a streak by comparing knock-out times.
 */
#include "ui/KillStreak.h"

namespace whirl {

int KillStreak::Add(Micros at) {
  length_ = length_ > 0 && at - last_ <= window ? length_ + 1 : 1;
  last_ = at;
  return length_;
}

}  // namespace whirl
