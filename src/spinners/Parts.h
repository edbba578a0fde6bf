// A piece of a spinner model: once thrown by a break it removes itself after a while. Thrown
// pieces meet the arena, the scenery and the spinners but not one another, and lie asleep once
// they come to rest, so a break's pieces cost the physics little while they fly and nothing after.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class Parts : public Component {
 public:
  /// Seconds a thrown piece stays.
  static constexpr double lifetime = 8.0;
  /// Collision layer of the pieces, which does not meet itself.
  static constexpr int layer = 8;

  /// Removes this piece `lifetime` seconds from now.
  void DestroyParts();

 protected:
  /// Puts the piece's collider on `layer` and lets its body sleep at rest; both are on the
  /// object before this component.
  void Awake() override;
};

}  // namespace whirl
