/*
 * Keeps a trail's points in a ring ordered oldest to newest: LateUpdate drops expired points from
 * the front before it appends at the back, and the read methods count from the front.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cassert>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {

const TrailRenderer::Point& TrailRenderer::point(int i) const {
  assert(i >= 0 && i < count_);
  return ring_[static_cast<std::size_t>((first_ + i) % maxPoints)];
}

float TrailRenderer::AgeOf(int i) const {
  return static_cast<float>(ToSeconds(scene().time().now() - point(i).bornAt));
}

float TrailRenderer::WidthAt(float age) const {
  const float t = time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
  return startWidth + (endWidth - startWidth) * t;
}

void TrailRenderer::OnEnable() {
  Clear();
  world_ = &RenderWorld::Of(scene());
  world_->Add(*this);
}

void TrailRenderer::OnDisable() { RenderWorld::Of(scene()).Remove(*this); }

void TrailRenderer::LateUpdate() {
  if (!world_->effectsShown) return;  // nothing draws it headless
  const Micros now = scene().time().now();
  const Micros life = time > 0.0f ? ToMicros(time) : 0;
  // Points are stored in birth order, so the loop can stop at the first one still young enough; a
  // life of 0 empties the ring.
  while (count_ > 0 && now - point(0).bornAt >= life) {
    first_ = (first_ + 1) % maxPoints;
    --count_;
  }
  if (!emitting || life == 0) return;
  const glm::vec3 position = transform().position();
  if (count_ > 0) {
    const glm::vec3 step = position - point(count_ - 1).position;
    if (glm::dot(step, step) < minVertexDistance * minVertexDistance) return;
  }
  if (count_ == maxPoints) {  // full: the oldest makes room
    first_ = (first_ + 1) % maxPoints;
    --count_;
  }
  // With first_ at 5 and a full ring, the step above moves first_ to 6 and count_ to 127, so this
  // writes slot (6 + 127) % 128 = 5, the one just freed.
  ring_[static_cast<std::size_t>((first_ + count_) % maxPoints)] = {position, now};
  ++count_;
}

}  // namespace whirl
