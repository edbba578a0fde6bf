/*
 * Each restart rewinds the tween, and the call after it decides whether it runs or holds still.
 */
#include "arena/ArenaPart.h"

namespace whirl {

void ArenaPart::PlayArenaPartTween() {
  if (!animation) return;
  animation.Restart();
  animation.Play();
}

void ArenaPart::PauseArenaPartTween() {
  if (animation) animation.Pause();
}

void ArenaPart::ResetArenaPartTransform() {
  if (!animation) return;
  animation.Restart();
  animation.Pause();
}

}  // namespace whirl
