#include "ui/CounterPop.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

void PopCounter(Transform& transform, float peak) {
  TweenSystem* tweens = transform.gameObject().scene().GetSystem<TweenSystem>();
  if (!tweens) return;
  // Two words of capture, so that the callback fits in std::function's own storage.
  tweens->Scale(transform, 1.0f, 0.05).OnComplete([t = &transform, peak] {
    if (TweenSystem* system = t->gameObject().scene().GetSystem<TweenSystem>())
      system->Scale(*t, peak, 0.5).SetEase(Ease::OutExpo);
  });
}

}  // namespace whirl
