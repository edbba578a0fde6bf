// The popups' turns over the menu: asking for one, holding the one showing back while the menu is
// away, and opening the next when the menu shows with nothing over it.
#include <optional>

#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiEvents.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"
#include "ui/PopupScreen.h"

namespace whirl {

namespace {

/// How long a fresh menu shows before the daily bonus comes up over it.
constexpr Micros dailyBonusDelay = 1000000;

}  // namespace

void PopupScreen::AskForRateUs() {
  // Offered once in the player's life, whether or not the player rates.
  if (DataManager::Instance) DataManager::Instance->SetIsRated(true);
  queue_.Ask(MenuPopup::rateUs);
  Update();
}

void PopupScreen::AskForNotification(std::string_view icon) {
  SetActive(widgets.store2NotifyBubble, true);
  SetActive(widgets.notifyBubble, true);
  queue_.Ask(MenuPopup::newSkin, 0, icon);
  Update();
}

void PopupScreen::AskForTournamentReward(int rewardedCoin) {
  queue_.Ask(MenuPopup::tournamentReward, rewardedCoin);
  Update();
}

bool PopupScreen::TournamentRewardAsked() const {
  return queue_.Waiting(MenuPopup::tournamentReward) || Shown(MenuPopup::tournamentReward);
}

void PopupScreen::MenuOpened() {
  HoldShowing();
  // Their flags say whether they are still to show: a bonus taken, a match without a level.
  queue_.Drop(MenuPopup::dailyBonus);
  queue_.Drop(MenuPopup::levelUp);
  if (showDailyBonus_) queue_.Ask(MenuPopup::dailyBonus);
  if (showLevelUp_ && DataManager::Instance)
    queue_.Ask(MenuPopup::levelUp, DataManager::Instance->GetPlayerLevel());
  dailyBonusFrom_ = menu_.scene().time().now() + dailyBonusDelay;
  Update();
}

void PopupScreen::MenuClosing() { HoldShowing(); }

void PopupScreen::Update() {
  if (const std::optional<MenuPopup> showing = queue_.Showing(); showing && !Shown(*showing)) queue_.Closed();
  const bool up = AnyShown();
  if (popupWasUp_ && !up) FocusBackOnTheMenu();
  popupWasUp_ = up;
  const std::optional<MenuPopup> next = queue_.Next();
  if (!next || !MenuShows()) return;
  // The notification holds nothing up: it leaves the screen to any popup before it in turn.
  if (queue_.Showing() == MenuPopup::newSkin && *next < MenuPopup::newSkin) HoldShowing();
  if (AnyShown()) return;
  if (*next == MenuPopup::dailyBonus && menu_.scene().time().now() < dailyBonusFrom_) return;
  Open(*next);
}

bool PopupScreen::MenuShows() const {
  const GameManager* game = GameManager::Instance;
  if (game && game->gameState != GameState::inMenu) return false;
  const MenuWidgets& menu = menu_.Screens().mainMenu.widgets;
  // The settings screen lies over the popups: one opening now would open under it. A scene
  // without a menu screen has only its popups.
  return (!menu.menuCanvas || IsOpen(menu.menuCanvas)) && !IsOpen(menu.loader) &&
         !IsOpen(menu_.Screens().settings.widgets.settingsCanvas);
}

void PopupScreen::FocusBackOnTheMenu() {
  UiEvents* events = menu_.scene().GetSystem<UiEvents>();
  if (!events || !MenuShows()) return;
  // Unless the keys have moved on to something still there.
  if (Button* focus = events->keyFocus(); !focus || !events->Focusable(*focus))
    FocusOn(menu_.Screens().mainMenu.widgets.playButton);
}

bool PopupScreen::Shown(MenuPopup popup) const {
  const auto active = [](const GameObject* object) { return object && object->activeSelf(); };
  const auto activeCanvas = [&](const Ref<CanvasGroup>& canvas) {
    return canvas && active(&canvas->gameObject());
  };
  switch (popup) {
    case MenuPopup::tournamentReward:
      return activeCanvas(widgets.tournamentRewardPopUp);
    case MenuPopup::levelUp:
      return activeCanvas(widgets.levelUpHolder);
    case MenuPopup::newSkin:
      return active(widgets.notificationPanel.Get());
    case MenuPopup::dailyBonus:
      return activeCanvas(widgets.dailyBonusBackground);
    case MenuPopup::rateUs:
      return activeCanvas(widgets.rateUsCanvas);
  }
  return false;
}

bool PopupScreen::AnyShown() const {
  for (int i = 0; i < menuPopupCount; ++i)
    if (Shown(static_cast<MenuPopup>(i))) return true;
  return false;
}

void PopupScreen::Open(MenuPopup popup) {
  queue_.Show(popup);
  switch (popup) {
    case MenuPopup::tournamentReward:
      OpenTournamentRewardPopUp(queue_.Value(popup));
      break;
    case MenuPopup::levelUp:
      OpenLevelUpPanel(queue_.Value(popup));
      break;
    case MenuPopup::newSkin:
      OpenNotificationPanel(queue_.Icon());
      break;
    case MenuPopup::dailyBonus:
      OpenDailyBonusPanel();
      break;
    case MenuPopup::rateUs:
      OpenRateUsPanel();
      break;
  }
}

void PopupScreen::Hide(MenuPopup popup) {
  switch (popup) {
    case MenuPopup::tournamentReward:
      CloseTournamentRewardPopUp();
      break;
    case MenuPopup::levelUp:
      CloseLevelUpPanel();
      break;
    case MenuPopup::newSkin:
      CloseNotificationPanel();
      break;
    case MenuPopup::dailyBonus:
      CloseDailyBonusPanel();
      break;
    case MenuPopup::rateUs:
      CloseRateUsPanel();
      break;
  }
}

void PopupScreen::HoldShowing() {
  const std::optional<MenuPopup> showing = queue_.Showing();
  if (!showing) return;
  queue_.PutBack();
  Hide(*showing);
}

}  // namespace whirl
