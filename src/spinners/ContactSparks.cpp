#include "spinners/ContactSparks.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace whirl {

void ContactSparks::Prepare(float strength, float scale, bool hard) {
  const float s = std::clamp(strength, 0.0f, 1.0f);
  if (sparks) {
    sparks->burstCount = static_cast<int>(
        std::lround(static_cast<float>(softCount) + s * static_cast<float>(hardCount - softCount)));
    sparks->startSpeed = softSpeed + s * (hardSpeed - softSpeed);
    sparks->speedSpread = 0.4f * sparks->startSpeed;
    // A grown spinner throws bigger sparks, though not as much bigger as it grew.
    sparks->startSize = (softSize + s * (hardSize - softSize)) * std::sqrt(std::max(scale, 1.0f));
  }
  if (flash && flash->activeSelf() != hard) flash->SetActive(hard);
}

}  // namespace whirl
