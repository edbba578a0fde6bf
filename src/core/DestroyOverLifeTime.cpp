/*
 * Runs one tween whose end destroys the object, so `delay` is also its lifetime. The target is
 * relative to the position at Start.
 */
#include "core/DestroyOverLifeTime.h"

#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

void DestroyOverLifeTime::Start() {
  Transform& t = transform();
  GameObject& self = gameObject();
  scene()
      .GetSystem<TweenSystem>()
      ->Move(t, t.position() + glm::vec3(0.0f, 2.0f, 0.0f), delay)
      .SetEase(Ease::OutExpo)
      .OnComplete([&self] { self.scene().Destroy(self); });
}

}  // namespace whirl
