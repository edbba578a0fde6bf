/*
 * Maps a tween's linear progress to eased progress. EaseAt settles both ends and the linear case
 * in double precision, and passes only positions between 0 and 1 to Curve, which picks the
 * matching tweeny function and works in float. No state is kept, so equal inputs give equal
 * results.
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

namespace whirl {

namespace {

using E = tweeny::easing;

// There is no default case, so a compiler can warn when a new Ease value has no curve here. The
// bounds 0 and 1 make each result a fraction of the way from start to end.
float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;  // handled in double precision by EaseAt
    case Ease::InSine:
      return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine:
      return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine:
      return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    // In starts slowly, Out ends slowly and InOut does both: at 0.5 InQuad gives 0.25 and OutQuad
    // 0.75, while InOutQuad gives 0.125 at 0.25.
    case Ease::InQuad:
      return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
      return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
      return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic:
      return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
      return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic:
      return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuart:
      return E::quarticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuart:
      return E::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuart:
      return E::quarticInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuint:
      return E::quinticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuint:
      return E::quinticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuint:
      return E::quinticInOut.run(t, 0.0f, 1.0f);
    case Ease::InExpo:
      return E::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OutExpo:
      return E::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::InOutExpo:
      return E::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::InCirc:
      return E::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OutCirc:
      return E::circularOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCirc:
      return E::circularInOut.run(t, 0.0f, 1.0f);
    // Pulls back before moving off: at 0.5 the result is about -0.088, so callers must accept
    // values below 0.
    case Ease::InBack:
      return E::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack:
      return E::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack:
      return E::backInOut.run(t, 0.0f, 1.0f);
    case Ease::InBounce:
      return E::bounceIn.run(t, 0.0f, 1.0f);
    // Touches 1 early, at about 0.364, then falls back and bounces; reaching 1 does not mean the
    // motion is over.
    case Ease::OutBounce:
      return E::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce:
      return E::bounceInOut.run(t, 0.0f, 1.0f);
    case Ease::InElastic:
      return E::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OutElastic:
      return E::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutElastic:
      return E::elasticInOut.run(t, 0.0f, 1.0f);
  }
  return t;  // an out-of-range value moves linearly rather than not at all
}

}  // namespace

double EaseAt(Ease ease, double position) {
  if (position <= 0.0) return 0.0;
  if (position >= 1.0) return 1.0;
  // Going through float could shift the position by up to about 0.00000003, which is 0.03 on a
  // value range of a million.
  if (ease == Ease::Linear) return position;
  return Curve(ease, static_cast<float>(position));
}

}  // namespace whirl
