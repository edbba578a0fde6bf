// The handle of a rage effect (the burst at a rage's start, the fire trail while it lasts): its
// particle systems, and the one the spinner plays again and stops.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class ParticleSystem;

class RageParticle : public Component {
 public:
  /// Given the spinner's colour when the effect is made. The effects keep the colours they were
  /// made with, so nothing changes.
  void Init(const glm::vec4& color);

  /// Every particle system of the effect (set with the template; they live on its objects).
  std::vector<ParticleSystem*> particles;
  /// The system that is played at a rage's start and stopped at its end; may be null.
  ParticleSystem* mainParticle = nullptr;
};

}  // namespace whirl
