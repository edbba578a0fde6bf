/*
 * Eases its object each late update toward the target's position less the offset stored on
 * enabling.
 */
#include "spinners/CameraFollow.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

void CameraFollow::OnEnable() {
  if (const GameObject* followed = target.Get())
    targetOffset = followed->transform().position() - transform().position();
}

void CameraFollow::LateUpdate() {
  const GameObject* followed = target.Get();
  if (!followed) return;
  // A 0.02 s frame closes 2% of the gap; the clamp stops a long one overshooting.
  const float factor = glm::clamp(static_cast<float>(scene().time().deltaTime()), 0.0f, 1.0f);
  transform().SetPosition(
      glm::mix(transform().position(), followed->transform().position() - targetOffset, factor));
}

}  // namespace whirl
