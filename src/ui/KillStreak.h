// The player's knock-outs in quick succession, which the call-outs name: each one within `window`
// of the one before adds to the streak, and a longer wait starts a new one.
#pragma once

#include "platform/time/Time.h"

namespace whirl {

class KillStreak {
 public:
  /// Game time within which the next knock-out still adds to the streak: 4 s.
  static constexpr Micros window = 4000000;

  /// A knock-out at game time `at`; the streak's length with it, 1 for one on its own.
  int Add(Micros at);
  /// Forgets the streak: a new match starts from nothing.
  void Reset() { length_ = 0; }
  int length() const { return length_; }

 private:
  int length_ = 0;
  Micros last_ = 0;  // game time of the streak's last knock-out
};

}  // namespace whirl
