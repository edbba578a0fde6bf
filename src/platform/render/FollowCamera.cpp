/*
 * Eases the rig toward a point behind its target in LateUpdate, or jumps there when the target is
 * new.
 */
#include "platform/render/FollowCamera.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

void FollowCamera::SetFollow(ObjectRef target) {
  follow = target;
  snap_ = true;
}

glm::vec3 FollowCamera::DesiredPosition() const {
  const GameObject* target = follow.Get();
  if (!target) return transform().position();
  return target->transform().position() + targetOffset - transform().forward() * distance;
}

void FollowCamera::LateUpdate() {
  // Returning here leaves snap_ as it is, so a pending jump waits for a target.
  if (!follow.Get()) return;
  if (follow != followed_) snap_ = true;
  const glm::vec3 desired = DesiredPosition();
  const float step = static_cast<float>(scene().time().deltaTime());
  // With damping 6, a 1/60 s frame covers 0.1 of the gap; the clamp stops long frames
  // overshooting.
  const float factor = snap_ || damping <= 0.0f ? 1.0f : std::clamp(damping * step, 0.0f, 1.0f);
  const glm::vec3 current = transform().position();
  transform().SetPosition(factor >= 1.0f ? desired : current + (desired - current) * factor);
  followed_ = follow;
  snap_ = false;
}

}  // namespace whirl
