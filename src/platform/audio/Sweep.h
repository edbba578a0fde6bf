// A value that moves from `from` to `to` over `seconds` from a voice's start along an easing curve,
// then stays at `to`: a pitch falling through a knock, a filter opening, a fade.
#pragma once

#include "platform/tween/Ease.h"

namespace whirl {

struct Sweep {
  float from = 0.0f;
  float to = 0.0f;
  /// Seconds the move takes; 0 spreads it over the voice's whole life.
  float seconds = 0.0f;
  Ease curve = Ease::Linear;

  /// A value that does not move.
  static Sweep Steady(float value) { return {value, value, 0.0f, Ease::Linear}; }
  bool steady() const { return from == to; }

  /// The eased share of the move done `time` seconds in, for a voice that lives `life` seconds.
  float Progress(double time, double life) const;
  /// The value then, moving in a straight line (volumes).
  float LinearAt(double time, double life) const;
  /// The value then, moving by equal ratios (pitches and cut-offs, which the ear hears that way);
  /// both ends must be above 0.
  float RatioAt(double time, double life) const;
};

}  // namespace whirl
