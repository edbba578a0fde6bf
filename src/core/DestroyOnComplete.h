// Removes its object when an animation or effect that it belongs to says it has finished. No
// effect of the game is wired to it at present.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class DestroyOnComplete : public Component {
 public:
  /// For the effect to call when it ends.
  void OnComplete();
};

}  // namespace whirl
