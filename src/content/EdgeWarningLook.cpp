/*
 * Turns game time into a cosine pulse and writes it to the band's colour and opacity. The phase
 * carries over when the period changes, so the faster pulse goes on from where the slower one was.
 */
#include "content/EdgeWarningLook.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "arena/Arena.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

bool EdgeWarningLook::Shrinking() const {
  const Arena* floor = arena.Get();
  // The margin of a thousandth keeps rounding in the scale from counting as a shrink.
  return floor && floor->transform().localScale().x < floor->defaultScale.x * 0.999f;
}

void EdgeWarningLook::OnEnable() {
  phase_ = 0.0;
  Update();
}

void EdgeWarningLook::Update() {
  phase_ = std::fmod(phase_ + scene().time().deltaTime() / (Shrinking() ? shrinkingPeriod : period), 1.0);
  const float pulse = 0.5f - 0.5f * static_cast<float>(std::cos(glm::two_pi<double>() * phase_));
  if (band)
    band->material().SetColor(glm::vec4(glm::mix(glm::vec3(colour), glm::vec3(1.0f), 0.35f * pulse),
                                        lowAlpha + (highAlpha - lowAlpha) * pulse));
}

}  // namespace whirl
