/*
 * Opens, animates and closes the popups over the menu and the pause canvas, and pays out the daily
 * bonus. Where a popup is answered before its panel is gone, the queue is told at once and the
 * panel follows, so a menu closed in between does not bring it back. The banner and the daily
 * bonus card slide, so the class remembers the banner's resting place and whether the card is up.
 * Without a tween system the panels still open and close, with no movement.
 */
#include "ui/PopupScreen.h"

#include <string>

#include "common/GameSounds.h"
#include "common/SaturatingAdd.h"
#include "common/TweenIds.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "localization/NumberText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "store/SpinnerMarketList.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

// Both the text on the card and the payment use this, so the amount shown is the amount paid.
constexpr int dailyBonusCoins = 1000;
/// How far the daily bonus card travels, in the popup's local units.
constexpr float dailyBonusTravel = 1500.0f;
/// How far the new-skin banner comes down from above the screen's top edge.
constexpr float notificationTravel = 250.0f;

// Goes through the menu, not this screen, because the routine is started on the menu and outlives
// the call that began it.
Routine CloseLevelUpLater(MenuManager& menu) {
  co_await Wait(1.0);
  menu.CloseLevelUpPanel();
}

/// Coins given, as the popups write them: "+1,000".
std::string Plus(int coins) { return "+" + NumberText::Whole(coins).str(); }

/// Fades `backdrop` to `alpha` over 0.1 s.
void FadeTo(TweenSystem& tweens, CanvasGroup* backdrop, float alpha) {
  // Uses backdrop unchecked; both daily bonus methods test it for null before calling.
  tweens.To([backdrop] { return backdrop->alpha; }, [backdrop](float a) { backdrop->alpha = a; }, alpha, 0.1)
      .SetTarget(backdrop->gameObject());
}

}  // namespace

void PopupScreen::OpenRateUsPanel() {
  if (CanvasGroup* canvas = widgets.rateUsCanvas.Get()) {
    canvas->gameObject().SetActive(true);
    if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) tweens->Restart(tween_id::rateUsPop);
    canvas->alpha = 1.0f;
  }
  FocusOn(widgets.rateUsRate);
}

void PopupScreen::CloseRateUsPanel() { CloseCanvas(widgets.rateUsCanvas, tween_id::rateUsPop); }

void PopupScreen::OnRateUsButtonPressed() {
  menu_.OpenURL(storePageUrl);
  CloseRateUsPanel();
}

void PopupScreen::OpenNotificationPanel(std::string_view icon) {
  GameObject* panel = widgets.notificationPanel.Get();
  if (!panel) return;
  Transform& moved = panel->transform();
  // Taken once, before the first slide moves the panel. Reading it on a later opening could catch
  // the banner partway down and shift its resting place for good.
  if (!notificationRest_) notificationRest_ = moved.localPosition();
  panel->SetActive(true);
  FocusOn(widgets.notification);
  if (widgets.notificationImage) widgets.notificationImage->sprite = std::string(icon);
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  if (!tweens) return;
  // A slide back still running would pull the banner up against the new slide down.
  tweens->Kill(tween_id::notifyBack);
  moved.SetLocalPosition(*notificationRest_);
  // Down is negative y: a banner resting at y 300 stops at 50.
  tweens->LocalMove(moved, *notificationRest_ - glm::vec3(0.0f, notificationTravel, 0.0f), 0.5)
      .SetEase(Ease::OutCirc)
      .SetDelay(0.05)
      .SetId(tween_id::notify);
}

// Starts the slide back up and leaves the hiding to CloseNotificationPanel when it ends. A panel
// that is not open is ignored.
void PopupScreen::DismissNotification() {
  GameObject* panel = widgets.notificationPanel.Get();
  if (!panel || !panel->activeSelf()) return;
  // Closed before the slide starts, so the skin counts as announced even if the menu is left while
  // the banner is moving. Another popup that is showing is not touched.
  if (queue_.Showing() == MenuPopup::newSkin) queue_.Closed();
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  if (!tweens || !notificationRest_) {
    CloseNotificationPanel();
    return;
  }
  // Without this a second tap would start the 0.3 s slide over from the current position.
  if (tweens->IsTweening(tween_id::notifyBack)) return;  // on its way already
  tweens->Kill(tween_id::notify);
  tweens->LocalMove(panel->transform(), *notificationRest_, 0.3)
      .SetEase(Ease::InCirc)
      .SetId(tween_id::notifyBack)
      .OnComplete([this] { CloseNotificationPanel(); });
}

void PopupScreen::CloseNotificationPanel() {
  GameObject* panel = widgets.notificationPanel.Get();
  if (!panel) return;
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) {
    tweens->Kill(tween_id::notify);
    tweens->Kill(tween_id::notifyBack);
  }
  // Stopping a slide leaves the banner where it was, so it is put back above the edge before
  // hiding, ready for the next opening.
  if (notificationRest_) panel->transform().SetLocalPosition(*notificationRest_);
  panel->SetActive(false);
}

void PopupScreen::HideStoreBubble() { SetActive(widgets.store2NotifyBubble, false); }

void PopupScreen::HideNewSkinBubble() {
  GameObject* bubble = widgets.notifyBubble.Get();
  if (bubble && bubble->activeSelf()) bubble->SetActive(false);
}

void PopupScreen::OpenLevelUpPanel(int level) {
  CanvasGroup* holder = widgets.levelUpHolder.Get();
  if (!holder) return;
  holder->gameObject().SetActive(true);
  if (widgets.levelUpText) widgets.levelUpText->text = NumberText::Whole(level).str();
  holder->alpha = 1.0f;
  FocusOn(widgets.levelUpClose);
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) tweens->Restart(tween_id::levelUp);
  // A panel put back in the queue and opened again for the same level stays silent; a different
  // level is heard.
  if (level != levelHeard_) GameSounds::Hear(Sound::levelUp);
  levelHeard_ = level;
}

void PopupScreen::CloseLevelUpPanel() { CloseCanvas(widgets.levelUpHolder); }

void PopupScreen::OnCloseLevelUp() {
  // Answered: the next popup waits for the panel to go, and a menu left meanwhile does not bring it back.
  if (queue_.Showing() == MenuPopup::levelUp) queue_.Closed();
  menu_.StartRoutine(CloseLevelUpLater(menu_));
}

void PopupScreen::OpenDailyBonusPanel() {
  CanvasGroup* backdrop = widgets.dailyBonusBackground.Get();
  if (!backdrop) return;
  backdrop->gameObject().SetActive(true);
  ShowTableTexts();
  FocusOn(widgets.dailyBonusCollect);
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  if (!tweens) {
    backdrop->alpha = 1.0f;
    return;
  }
  FadeTo(*tweens, backdrop, 1.0f);
  // The move is relative, so the flag matters: opening again with the card up would carry it from
  // 1500 to 3000. It stays false when there is no tween system, and the collect button then closes
  // the panel without a slide.
  if (GameObject* card = widgets.dailyBonusPopUp.Get(); card && !dailyBonusCardUp_) {
    dailyBonusCardUp_ = true;
    tweens->LocalMove(card->transform(), glm::vec3(0.0f, dailyBonusTravel, 0.0f), 0.3)
        .SetRelative()
        .SetEase(Ease::OutBack)
        .SetTarget(*card);
  }
}

void PopupScreen::ShowTableTexts() {
  if (widgets.dailyBonusAmountText) widgets.dailyBonusAmountText->text = Plus(dailyBonusCoins);
}

void PopupScreen::CloseDailyBonusPanel() {
  CanvasGroup* backdrop = widgets.dailyBonusBackground.Get();
  if (!backdrop) return;
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) FadeTo(*tweens, backdrop, 0.0f);
  backdrop->gameObject().SetActive(false);
}

// Counts the bonus first, so that CheckSkins already includes the one just collected and can
// unlock a skin on this very tap.
void PopupScreen::CountForRewardedSkins() {
  SpinnerMarketList* catalogue = GameManager::Instance ? GameManager::Instance->spinnerMarketList : nullptr;
  if (!catalogue) return;
  catalogue->CountDailyBonus();
  std::string icon;
  bool unlocked = false;
  catalogue->CheckSkins(icon, unlocked);
  // The cells and the menu's box show the new count; a skin it completed is announced in turn.
  menu_.SetSkinsStore();
  menu_.ShowStorePanel(menu_.Screens().store.CurrentIndex());
  if (unlocked) menu_.OpenNotificationPanel(icon);
}

void PopupScreen::OnDailyBonusConnectButtonPressed() {
  // A second tap while the card slides out must not pay twice.
  if (!showDailyBonus_) return;
  showDailyBonus_ = false;
  GameSounds::Hear(Sound::dailyBonus);
  // The menu's count is raised first and the record then stores that same number. The add
  // saturates, so a count near the top of int stops there instead of turning negative.
  menu_.CoinCount(SaturatingAdd(menu_.CoinCount(), dailyBonusCoins));
  if (DataManager::Instance) DataManager::Instance->SetCoinCount(menu_.CoinCount());
  CountForRewardedSkins();
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  GameObject* card = widgets.dailyBonusPopUp.Get();
  if (!tweens || !card || !dailyBonusCardUp_) {
    CloseDailyBonusPanel();
    return;
  }
  // Cleared as the card leaves, so the next opening slides it up again. The equal and opposite
  // relative move returns it to where it started.
  dailyBonusCardUp_ = false;
  tweens->LocalMove(card->transform(), glm::vec3(0.0f, -dailyBonusTravel, 0.0f), 0.2)
      .SetRelative()
      .SetTarget(*card)
      .OnComplete([this] { CloseDailyBonusPanel(); });
}

void PopupScreen::OpenTournamentRewardPopUp(int rewardedCoin) {
  CanvasGroup* popUp = widgets.tournamentRewardPopUp.Get();
  if (!popUp) return;
  popUp->gameObject().SetActive(true);
  if (widgets.tournamentRewardCoinText)
    widgets.tournamentRewardCoinText->text = "<color=yellow>" + Plus(rewardedCoin) + "</color>";
  // The pop is set back to its start before the canvas turns visible, so no earlier state of it is
  // seen.
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>())
    tweens->Restart(tween_id::tournamentRewardPop);
  popUp->alpha = 1.0f;
  FocusOn(widgets.tournamentRewardOk);
}

void PopupScreen::CloseTournamentRewardPopUp() { CloseCanvas(widgets.tournamentRewardPopUp); }

void PopupScreen::OpenPauseCanvas() {
  OpenCanvas(widgets.pauseCanvas);
  FocusOn(widgets.pauseResume);
}

void PopupScreen::ClosePauseCanvas() { CloseCanvas(widgets.pauseCanvas); }

// Closes at most one popup for a press and tells the caller whether it did. Rate-us comes first,
// then level-up, which closes here without its one-second wait. The other popups and the pause
// canvas are not handled here and give false.
bool PopupScreen::Back() {
  if (IsOpen(widgets.rateUsCanvas)) {
    CloseRateUsPanel();
  } else if (IsOpen(widgets.levelUpHolder)) {
    CloseLevelUpPanel();
  } else if (IsOpen(widgets.notificationPanel) && queue_.Showing() == MenuPopup::newSkin) {
    DismissNotification();
  } else {
    return false;
  }
  return true;
}

}  // namespace whirl
