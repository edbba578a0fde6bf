// A pickup on the arena: a trigger zone that gives the first spinner to touch it the 5-second
// speed boost, then disappears. Whatever its kind, every pickup gives the speed boost.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

enum class PowerUpType { none = 0, speed = 1, sheild = 2, size = 3 };

class PoweUP : public Component {
 public:
  /// The kind the pickup was placed as; nothing reads it yet.
  PowerUpType powerUp = PowerUpType::none;

 protected:
  /// A body carrying a Spinner on its own object took the pickup: boost, then removal. Any
  /// spinner, in any match state.
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace whirl
