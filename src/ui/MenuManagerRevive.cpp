// The revive offer after the player is knocked out of a Battle Royale: a 3 s bar to accept, after
// which (or on refusal) the match counts as lost (MatchRules decides what either answer leads to).
#include <string>

#include "core/MatchRules.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

/// Seconds the offer stays open.
constexpr double offerSeconds = 3.0;

}  // namespace

void MenuManager::OpenReviveCanvas(std::string_view sentString, int rank, bool noads) {
  sentStringRef = std::string(sentString);
  rankRef = rank;
  SetActive(reviveWatchLaterButton, !noads);
  SetActive(reviveNoadsButton, noads);
  SetActive(rageDisplay, false);
  OpenCanvas(reviveCanvas);
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  if (!tweens) return;
  tweens->Play("revive_heart");
  UiImage* filler = reviveFiller;
  if (filler) filler->fillAmount = 1.0f;
  // Without a bar the offer still runs out on time.
  Tween bar = tweens
                  ->To([filler] { return filler ? filler->fillAmount : 1.0f; },
                       [filler](float fill) {
                         if (filler) filler->fillAmount = fill;
                       },
                       0.0f, offerSeconds)
                  .SetId("revive")
                  .OnComplete([killer = sentStringRef, rank] { MatchRules::ReviveLost(killer, rank); });
  if (filler) bar.SetTarget(filler->gameObject());
}

void MenuManager::OnCloseReviveButtonPressed() {
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Kill("revive");
  MatchRules::ReviveLost(sentStringRef, rankRef);
}

void MenuManager::OnReviveButtonPressed() {
  if (ProgressManager::Instance) ProgressManager::Instance->canReviveInGame = false;  // one per match
  CloseReviveCanvas();
  SetActive(rageDisplay, true);
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) {
    tweens->Pause("rage_mode");
    tweens->Kill("revive");
  }
  StartRoutine(MatchRules::RespawnRevived());
}

void MenuManager::OnReviveButtonPressedNoAds() { OnReviveButtonPressed(); }

}  // namespace whirl
