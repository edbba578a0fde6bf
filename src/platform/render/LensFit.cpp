/*
 * Sets the camera's field of view from its aspect at each LateUpdate, blending linearly between
 * the tall and wide angles; a square picture lies 0.4375 / 1.2153 = 0.36 of the way.
 */
#include "platform/render/LensFit.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace whirl {

namespace {

constexpr float tallAspect = 9.0f / 16.0f;
constexpr float wideAspect = 16.0f / 9.0f;

}  // namespace

float LensFit::For(float aspect) const {
  const float t = std::clamp((aspect - tallAspect) / (wideAspect - tallAspect), 0.0f, 1.0f);
  return tall + (wide - tall) * t;
}

void LensFit::LateUpdate() {
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = For(camera->aspect());
}

}  // namespace whirl
