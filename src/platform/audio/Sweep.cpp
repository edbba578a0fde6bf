/*
 * Eases a value between two ends over time, by equal differences or by equal ratios.
 */
#include "platform/audio/Sweep.h"

#include <algorithm>
#include <cmath>

namespace whirl {

float Sweep::Progress(double time, double life) const {
  const double span = seconds > 0.0f ? seconds : life;
  // A span of zero or less counts as finished, which also avoids the division.
  if (!(span > 0.0) || time >= span) return 1.0f;
  return static_cast<float>(EaseAt(curve, std::max(0.0, time / span)));
}

float Sweep::LinearAt(double time, double life) const {
  if (steady()) return from;
  return from + (to - from) * Progress(time, life);
}

float Sweep::RatioAt(double time, double life) const {
  if (steady()) return from;
  // Interpolates in octaves, so 100 to 400 passes 200 at half progress; both ends must be above 0.
  return from * std::exp2(std::log2(to / from) * Progress(time, life));
}

}  // namespace whirl
