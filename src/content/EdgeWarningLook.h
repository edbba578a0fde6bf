// The look of the warning on the arena's edge: a band over the rim that pulses red while it
// shows (Battle Royale's shrink, coming and under way), faster once the floor has begun to shrink.
// It only recolours its own mesh, so the match plays the same with it or without it.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Arena;
class MeshRenderer;

class EdgeWarningLook : public Component {
 public:
  /// Set with the scene; either may be missing.
  Ref<Arena> arena;
  MeshRenderer* band = nullptr;

  glm::vec4 colour{1.0f, 0.16f, 0.12f, 1.0f};
  /// Seconds of one pulse while the shrink is coming, and once the floor shrinks.
  float period = 0.9f;
  float shrinkingPeriod = 0.5f;
  /// The band's opacity at the low and at the high of a pulse.
  float lowAlpha = 0.3f;
  float highAlpha = 0.95f;

  /// Whether the floor is smaller than it was at the match's start.
  bool Shrinking() const;

 protected:
  /// Each showing starts at the low of a pulse.
  void OnEnable() override;
  void Update() override;

 private:
  /// Where the band is in its pulse, 0 to 1.
  double phase_ = 0.0;
};

}  // namespace whirl
