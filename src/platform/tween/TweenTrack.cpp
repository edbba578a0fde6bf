/*
 * Snaps a curve value to an integer toward the leg's start, and turns a curve position into a
 * fading rotational shake, for which Begin has to capture the start rotation before Write uses it.
 */
#include "platform/tween/TweenTrack.h"

#include <algorithm>
#include <numbers>

#include "platform/scene/Transform.h"

namespace whirl {

int RoundToward(double value, int anchor) {
  constexpr double hair = 1e-6;
  const double nearest = std::nearbyint(value);
  double rounded;
  // Counting down from 3, a value of 2.4 lies below the anchor and rounds up to 3, while 1.9999999
  // counts as 2.
  if (std::abs(value - nearest) < hair)
    rounded = nearest;
  else
    rounded = value > anchor ? std::floor(value) : std::ceil(value);
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(rounded, lo, hi));
}

void PunchTrack::Begin(bool /*relative: a punch always returns to its start*/) {
  start = transform->localRotation();
}

void PunchTrack::Write(double eased, bool /*backward*/) {
  if (eased <= 0.0 || eased >= 1.0) return transform->SetLocalRotation(start);
  // With vibrato 10, eased 0.025 gives a sine of 1 and a fade of 0.975; at 0.075 the sine is -1
  // and `elasticity` scales it.
  const double swing = std::sin(2.0 * std::numbers::pi * std::max(1, vibrato) * eased);
  const double far = swing < 0.0 ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing;
  const glm::vec3 offset = punch * static_cast<float>(far * (1.0 - eased));
  transform->SetLocalRotation(start * QuatFromEuler(offset));
}

}  // namespace whirl
