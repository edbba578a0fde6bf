// The shape of a tween's motion over its duration. The curves are tweeny's Penner curves; this
// only names them and maps a tween's progress through them.
#pragma once

namespace whirl {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};

/// The eased fraction at `position` in [0, 1]: 0 at 0 and 1 at 1 exactly, whatever the curve
/// (the exponential curves only come near their ends); between them it may leave [0, 1] (back,
/// elastic). Linear is the position itself, in full double precision, so that linear tweens land
/// on exact frame boundaries.
double EaseAt(Ease ease, double position);

}  // namespace whirl
