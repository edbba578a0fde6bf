#include "content/ui/ScreenTweens.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/TweenIds.h"
#include "content/ui/ScreenParts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "ui/ScreenSet.h"

namespace whirl {
namespace {

/// A pulse forever between scale 1 and `peak`, `seconds` each way.
void Pulse(TweenSystem& tweens, Transform* target, std::string_view id, float peak, double seconds) {
  if (!target) return;
  tweens.Scale(*target, peak, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetId(id)
      .Pause();
}

/// Scale over time of a popup popping in: from 0.6 past 1 and settling, in 0.35 s.
float PopScale(float seconds) {
  constexpr float length = 0.35f;
  const float t = std::clamp(seconds / length, 0.0f, 1.0f) - 1.0f;
  constexpr float overshoot = 2.2f;  // ease out-back
  return 0.6f + 0.4f * (1.0f + (overshoot + 1.0f) * t * t * t + overshoot * t * t);
}

/// A pop that a restart plays again. A finished tween is gone and could not be restarted, so the
/// tween runs a clock for a very long time and the pop is a function of that clock.
void Pop(TweenSystem& tweens, Transform* target, std::string_view id) {
  if (!target) return;
  constexpr float hours = 1.0e5f;
  tweens
      .To([] { return 0.0f; },
          [target](float seconds) { target->SetLocalScale(glm::vec3(PopScale(seconds))); }, hours, hours)
      .SetEase(Ease::Linear)
      .SetTarget(target->gameObject())
      .SetId(id)
      .Pause();
  target->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

void AuthorScreenTweens(TweenSystem& tweens, const ScreenBuild& build) {
  GameObject* rage = build.screens.hud.widgets.rageDisplay.Get();
  Pulse(tweens, rage ? &rage->transform() : nullptr, tween_id::rageMode, 1.15f, 0.3);
  Pulse(tweens, build.reviveHeart, tween_id::reviveHeart, 1.18f, 0.4);
  Pop(tweens, build.rateUsCard, tween_id::rateUsPop);
  Pop(tweens, build.levelUpBadge, tween_id::levelUp);
  Pop(tweens, build.tournamentRewardCard, tween_id::tournamentRewardPop);
}

}  // namespace whirl
