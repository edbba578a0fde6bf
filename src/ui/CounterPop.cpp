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

void PunchCounter(Transform& transform, float peak, std::string_view id) {
  TweenSystem* tweens = transform.gameObject().scene().GetSystem<TweenSystem>();
  if (!tweens) return;
  tweens->Kill(id);
  constexpr double up = 0.08, back = 0.35;
  // One tween over the whole punch, so that one id stops it; two words of capture.
  tweens
      ->To([] { return 0.0f; },
           [t = &transform, peak](float at) {
             const double rise = up / (up + back), share = at;
             const double scale =
                 share < rise ? 1.0 + (peak - 1.0) * EaseAt(Ease::OutQuad, share / rise)
                              : peak + (1.0 - peak) * EaseAt(Ease::OutBack, (share - rise) / (1.0 - rise));
             t->SetLocalScale(glm::vec3(static_cast<float>(scale)));
           },
           1.0f, up + back)
      .SetId(id)
      .SetTarget(transform.gameObject());
}

}  // namespace whirl
