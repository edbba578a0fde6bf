/*
 * Keeps a rig behind a followed object. LookPoint combines the target, the lead and the lean;
 * DesiredPosition backs away from that point along the forward axis; LateUpdate eases a private
 * position toward the result and writes it out with the offset added. SetFollow asks for a jump,
 * while GlideTo marks the target as already followed, so LateUpdate sees no change and keeps
 * easing.
 */
#include "platform/render/FollowCamera.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

namespace {

/// `v` laid on the ground and made unit; zero when it stands straight up or down.
glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  const float length = glm::length(v);
  return length > 1e-4f ? v / length : glm::vec3(0.0f);
}

}  // namespace

void FollowCamera::SetFollow(ObjectRef target) {
  follow = target;
  snap_ = true;
}

void FollowCamera::GlideTo(ObjectRef target) {
  follow = target;
  followed_ = target;
}

glm::vec3 FollowCamera::LookPoint() const {
  const GameObject* target = follow.Get();
  if (!target) return transform().position();
  const glm::vec3 at = target->transform().position();
  // Looking straight down, "ahead" is the top of the picture.
  glm::vec3 ahead = Flat(transform().forward());
  if (ahead == glm::vec3(0.0f)) ahead = Flat(transform().up());
  const glm::vec3 across = Flat(transform().right());
  glm::vec3 point = at + targetOffset + ahead * lead;
  if (const GameObject* toward = leanToward.Get()) {
    const glm::vec3 gap = toward->transform().position() - at;
    point += across * (lean.x * glm::dot(gap, across)) + ahead * (lean.y * glm::dot(gap, ahead));
  }
  point.y = std::max(point.y, lowestLook);
  return point;
}

glm::vec3 FollowCamera::DesiredPosition() const {
  if (!follow.Get()) return transform().position();
  return LookPoint() - transform().forward() * distance;
}

void FollowCamera::LateUpdate() {
  if (follow.Get()) {
    if (follow != followed_ || !placed_) snap_ = true;
    const glm::vec3 desired = DesiredPosition();
    const float step = static_cast<float>(scene().time().deltaTime());
    const float factor = snap_ || damping <= 0.0f ? 1.0f : std::clamp(damping * step, 0.0f, 1.0f);
    // At the default damping of 6 and a frame of 1/60 s the factor is 0.1, a tenth of the
    // remaining way.
    eased_ = factor >= 1.0f ? desired : eased_ + (desired - eased_) * factor;
    followed_ = follow;
    snap_ = false;
    placed_ = true;
  }
  // Also runs once the target is gone, so a changing offset still shows around the last eased
  // position.
  if (placed_) transform().SetPosition(eased_ + offset);
}

}  // namespace whirl
