// Floats its object up and removes it: popups such as "+1" rise 2 units over `delay` seconds with
// an exponential ease-out and are destroyed when the rise ends.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class DestroyOverLifeTime : public Component {
 public:
  /// Seconds of the rise (set with the scene).
  float delay = 1.0f;

 protected:
  void Start() override;
};

}  // namespace whirl
