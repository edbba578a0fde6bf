// Removes its object when an animation or effect that it belongs to says it has finished.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class DestroyOnComplete : public Component {
 public:
  /// Called by the effect when it ends.
  void OnComplete();
};

}  // namespace whirl
