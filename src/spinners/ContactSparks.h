// The sparks of a contact between spinners, which show how hard the knock was: as many, as fast
// and as big as its strength, grown with the spinner that made them, and at a hard knock a bright
// flash at the point. It only sets up particle effects, which play never reads.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class GameObject;
class ParticleSystem;

class ContactSparks : public Component {
 public:
  /// Set with the template; either may be missing. The flash is its own object, shown for a hard
  /// knock only.
  ParticleSystem* sparks = nullptr;
  GameObject* flash = nullptr;
  /// The sparks of the softest knock (strength 0) and of the hardest (1): their number, metres
  /// per second and metres across.
  int softCount = 8;
  int hardCount = 32;
  float softSpeed = 4.0f;
  float hardSpeed = 11.0f;
  float softSize = 0.2f;
  float hardSize = 0.45f;

  /// Sets up the next burst: a knock of `strength` (0 to 1) by a spinner `scale` times its first
  /// size, and the flash shown or hidden by `hard`. The burst plays when its object is enabled.
  void Prepare(float strength, float scale, bool hard);
};

}  // namespace whirl
