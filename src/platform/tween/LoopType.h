// How a looping tween begins its next leg: from its start again, or back the way it came.
#pragma once

namespace whirl {

enum class LoopType {
  /// Every leg runs from the start value to the end value.
  Restart,
  /// Legs alternate: start to end, then end back to start (each leg counts as one loop).
  Yoyo,
};

}  // namespace whirl
