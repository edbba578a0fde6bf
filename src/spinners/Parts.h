// A piece of a spinner model: once thrown by a break it removes itself after a while. Thrown
// pieces meet the arena, the scenery and the spinners but not one another, and lie asleep once
// they come to rest, so a break's pieces cost the physics little while they fly and nothing after.
// A thrown piece fades out over its last moments, and as soon as it falls below the arena: what
// lies under the arena does not always show ground where the pieces would come to rest, and a
// piece must never be seen resting in the air.
#pragma once

#include "platform/scene/Component.h"
#include "platform/time/Time.h"

namespace whirl {

class Parts : public Component {
 public:
  /// Seconds a thrown piece stays.
  static constexpr double lifetime = 8.0;
  /// Collision layer of the pieces, which does not meet itself.
  static constexpr int layer = 8;
  /// Height in metres under which a piece has fallen past the arena's floor (its top at 0, 1 m
  /// thick), and the seconds its fade takes there and at the end of its life.
  static constexpr float fallenBelow = -1.5f;
  static constexpr double fadeTime = 0.5;

  /// Removes this piece `lifetime` seconds from now, fading it out before.
  void DestroyParts();

 protected:
  /// Puts the piece's collider on `layer` and lets its body sleep at rest; both are on the
  /// object before this component. It needs no updates until the piece is thrown.
  void Awake() override;
  /// Fades the piece's material out, and stops drawing it once it is clear. Only the look
  /// changes: the body flies on as before.
  void Update() override;

 private:
  Micros thrownAt_ = 0;
  double fellAt_ = -1.0;       // seconds after the throw it fell below the arena, or -1
  float opaqueAlpha_ = -1.0f;  // the material's alpha before the fade
};

}  // namespace whirl
