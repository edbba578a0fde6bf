// The popups' opening and closing that the menu and the match flow need: rate-us, new-skin
// notification, the tournament reward, and the closing of the others.
#include <fmt/format.h>

#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

// Shows and hides the popups above the menu and routes the Escape key to whichever of them should
// close first. Opening generally activates the object, restarts its named tween and sets the
// alpha, and each step is skipped when its object or the tween system is absent. Update passes
// Escape to OnBackPressed, which closes one thing per press. The new-skin notification needs no
// input to close, as its second tween ends by hiding it.
void MenuManager::OpenRateUsPanel() {
  if (rateUsCanvas) {
    rateUsCanvas->gameObject().SetActive(true);
    if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Restart("rate_us_pop");
    rateUsCanvas->alpha = 1.0f;
  }
  // Offered once in the player's life, whether or not the player rates.
  if (DataManager::Instance) DataManager::Instance->SetIsRated(true);
}

void MenuManager::CloseRateUsPanel() {
  if (!rateUsCanvas) return;
  rateUsCanvas->alpha = 0.0f;
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Pause("rate_us_pop");
  rateUsCanvas->gameObject().SetActive(false);
}

void MenuManager::OpenNotificationPanel(std::string_view icon) {
  SetActive(notificationPanel, true);
  SetActive(store2NotifyBubble, true);
  SetActive(notifyBubble, true);
  if (notificationImage) notificationImage->sprite = std::string(icon);
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  // Without tweens the panel stays where it is and is not hidden by a timer; CloseMainMenu still
  // closes it.
  if (!notificationPanel || !tweens) return;
  Transform& panel = notificationPanel->transform();
  // The panel drops 250 units between 0.05 s and 0.55 s, then rises by the same 250 between 2.0 s
  // and 2.5 s. Both moves are relative and must stay equal and apart in time for the panel to end
  // where it began.
  tweens->LocalMove(panel, glm::vec3(0.0f, -250.0f, 0.0f), 0.5)
      .SetRelative()
      .SetEase(Ease::OutCirc)
      .SetDelay(0.05)
      .SetId("notify");
  tweens->LocalMove(panel, glm::vec3(0.0f, 250.0f, 0.0f), 0.5)
      .SetRelative()
      .SetDelay(2.0)
      .SetId("notify_back")
      .OnComplete([this] { CloseNotificationPanel(); });
}

void MenuManager::CloseNotificationPanel() { SetActive(notificationPanel, false); }

void MenuManager::CloseLevelUpPanel() { CloseCanvas(levelUpHolder); }
void MenuManager::OpenPauseCanvas() { OpenCanvas(pauseCanvas); }
void MenuManager::ClosePauseCanvas() { CloseCanvas(pauseCanvas); }

void MenuManager::Update() {
  const Input* input = scene().GetSystem<Input>();
  const GameManager* game = GameManager::Instance;
  // During a match Escape is ignored here. With no game manager there is no match state to
  // respect, so the key counts as a menu press.
  if (input && input->KeyPressed(Key::Escape) && (!game || game->gameState == GameState::inMenu))
    OnBackPressed();
}

// Returns true when something was closed, and false when nothing was open to take the press.
bool MenuManager::OnBackPressed() {
  // The panel on top first: the skin popup, the store, the tournament screen, rate-us, level-up,
  // the settings, the tuning panel.
  if (IsOpen(store2InfoPanelHolder)) {
    CloseStore2Panel();
    return true;
  }
  // The store panel slides in and out instead of being switched on and off, so a flag records
  // whether it is up.
  if (storePanelOpen) {
    CloseAlternateStorePanel();
    return true;
  }
  if (screens_.tournament.Back()) return true;
  if (IsOpen(rateUsCanvas)) {
    CloseRateUsPanel();
    return true;
  }
  if (IsOpen(levelUpHolder)) {
    CloseLevelUpPanel();
    return true;
  }
  // The tuning panel is asked only when the settings had nothing to close.
  return screens_.settings.Back() || screens_.tuning.Back();
}

void MenuManager::OpenTournamentRewardPopUp(int rewardedCoin) {
  if (!tournamentRewardPopUp) return;
  tournamentRewardPopUp->gameObject().SetActive(true);
  // The text is rich text: a reward of 250 becomes a yellow +250.
  if (tournamentRewardCoinText)
    tournamentRewardCoinText->text = fmt::format("<color=yellow>+{0}</color>", rewardedCoin);
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Restart("tournament_reward_pop");
  tournamentRewardPopUp->alpha = 1.0f;
}

void MenuManager::CloseTournamentRewardPopUp() { CloseCanvas(tournamentRewardPopUp); }

void MenuManager::CloseDailyBonusPanel() {
  if (!dailyBonusBackground) return;
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) {
    CanvasGroup* backdrop = dailyBonusBackground;
    tweens
        ->To([backdrop] { return backdrop->alpha; }, [backdrop](float a) { backdrop->alpha = a; }, 0.0f, 0.1)
        .SetTarget(backdrop->gameObject());
  }
  dailyBonusBackground->gameObject().SetActive(false);
}

}  // namespace whirl
