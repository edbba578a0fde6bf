// The loading screen's emblem: a spinning top seen from the side and a little above, in the
// palette's colours, painted in code. Its stripes, the notches of its rim and the spokes of its
// crown are drawn at a phase of its turn, so that pictures at rising phases, shown one after
// another, play as the top spinning.
#pragma once

#include <numbers>

#include "platform/render/Texture.h"

namespace whirl {

/// The turn after which the picture comes back exactly (radians): a sixth of a whole turn.
inline constexpr float spinningTopRepeat = std::numbers::pi_v<float> / 3.0f;

/// A `size` x `size` picture of the top at `phase` radians of its turn, see-through around it.
Texture PaintSpinningTop(int size, float phase);

}  // namespace whirl
