#include "platform/audio/SoundPlacement.h"

#include <algorithm>

#include "platform/audio/Pcm.h"

namespace whirl {

namespace {

// Never quite at a side: a sound heard in one ear only sounds wrong through speakers.
constexpr float widestPan = 0.8f;

}  // namespace

std::array<float, 2> SoundPlacement::ChannelGains(float level) const {
  return Pcm::PanGains(pan, gain * level);
}

SoundPlacement SoundPlacement::Of(const SoundListener& listener, const glm::vec3& where) {
  const glm::vec3 offset = where - listener.position;
  const float distance = glm::length(offset);
  SoundPlacement placement;
  const float reference = std::max(listener.referenceDistance, 0.01f);
  placement.gain = distance > reference ? reference / distance : 1.0f;
  if (distance > 1e-4f && glm::length(listener.right) > 1e-4f)
    placement.pan =
        std::clamp(glm::dot(offset / distance, glm::normalize(listener.right)), -1.0f, 1.0f) * widestPan;
  return placement;
}

}  // namespace whirl
