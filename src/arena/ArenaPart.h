// A moving obstacle inside the arena. Its motion is a tween made with the scene; this component
// only restarts and pauses it, so the obstacle stands still at its start pose in the menu, moves
// during a match and freezes where it is when the match ends.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace whirl {

class ArenaPart : public Component {
 public:
  /// Plays the motion from its own start values.
  void PlayArenaPartTween();
  void PauseArenaPartTween();
  /// Back to the start pose, still.
  void ResetArenaPartTransform();

  /// The obstacle's motion (set with the scene); an inactive handle means it has none.
  Tween animation;

 protected:
  void OnEnable() override { ResetArenaPartTransform(); }
  void OnDisable() override { PauseArenaPartTween(); }
};

}  // namespace whirl
