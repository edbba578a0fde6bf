// Turns its object about the local up axis at a steady rate: a spinner's model spins on its own,
// whatever its body does, since the body slides and never rolls.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class SpinVisual : public Component {
 public:
  /// Degrees per second of game time.
  float degreesPerSecond = 900.0f;

 protected:
  void Update() override;
};

}  // namespace whirl
