/*
 * Runs the revive offer as a timer tween against two buttons: opening starts the tween under
 * tween_id::revive, and its completion reports the loss. Refusing or accepting kills that tween,
 * so an answered offer cannot also run out. The killer and rank are kept from the opening because
 * a refusal reports them later.
 */
#include "ui/ReviveScreen.h"

#include <string>

#include "common/TweenIds.h"
#include "core/MatchRules.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

/// Seconds the offer stays open.
constexpr double offerSeconds = 3.0;

void ShowButton(Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void ReviveScreen::OpenReviveCanvas(std::string_view sentString, int rank, bool noads) {
  // Copied because the view's text may be gone by the time the offer is answered.
  sentStringRef_ = std::string(sentString);
  rankRef_ = rank;
  ShowButton(widgets.reviveWatchLater.Get(), !noads);
  ShowButton(widgets.reviveNoAds.Get(), noads);
  menu_.Screens().hud.ShowRageDisplay(false);
  OpenCanvas(widgets.reviveCanvas);
  // Follows the same `noads` choice as the buttons above, or the keys would land on the hidden
  // one.
  FocusOn(noads ? widgets.reviveNoAds : widgets.reviveWatchLater);
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  if (!tweens) return;
  tweens->Play(tween_id::reviveHeart);
  UiImage* filler = widgets.reviveFiller.Get();
  // Refilled before the tween, which reads its start from the bar: an earlier offer may have left
  // it at 0.
  if (filler) filler->fillAmount = 1.0f;
  // Without a bar the offer still runs out on time.
  Tween bar = tweens
                  ->To([filler] { return filler ? filler->fillAmount : 1.0f; },
                       [filler](float fill) {
                         if (filler) filler->fillAmount = fill;
                       },
                       0.0f, offerSeconds)
                  .SetId(tween_id::revive)
                  .OnComplete([killer = sentStringRef_, rank] { MatchRules::ReviveLost(killer, rank); });
  if (filler) bar.SetTarget(filler->gameObject());
}

// Leaves the timer under tween_id::revive alone; the button handlers kill it themselves.
void ReviveScreen::CloseReviveCanvas() { CloseCanvas(widgets.reviveCanvas, tween_id::reviveHeart); }

void ReviveScreen::OnCloseReviveButtonPressed() {
  // Killed before the loss is reported, so the timer cannot report it again.
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) tweens->Kill(tween_id::revive);
  MatchRules::ReviveLost(sentStringRef_, rankRef_);
}

void ReviveScreen::OnReviveButtonPressed() {
  if (ProgressManager::Instance) ProgressManager::Instance->canReviveInGame = false;  // one per match
  CloseReviveCanvas();
  menu_.Screens().hud.ShowRageDisplay(true);
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) {
    // Paused rather than killed, so the rage tween keeps its progress.
    tweens->Pause(tween_id::rageMode);
    tweens->Kill(tween_id::revive);
  }
  menu_.StartRoutine(MatchRules::RespawnRevived());
}

}  // namespace whirl
