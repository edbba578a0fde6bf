// The popups over the other screens: rate-us, the new-skin notification, level-up, the daily
// bonus, the tournament reward and the pause screen. All but the pause screen take turns over the
// menu (PopupQueue): each is asked for, and opens when the menu shows and the one before is closed.
#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/time/Time.h"
#include "ui/PopupQueue.h"

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace whirl {

class Button;
class CanvasGroup;
class GameObject;
class MenuManager;
class Text;
class UiImage;

/// The popups' widgets, set with the scene; a missing one is skipped.
struct PopupWidgets {
  Ref<CanvasGroup> rateUsCanvas;
  Ref<Button> rateUsRate;
  Ref<Button> rateUsClose;

  /// The new-skin notification, a banner that is one button with a cross to dismiss it, and the
  /// marks it leaves on the menu's store button and skin arrow.
  ObjectRef notificationPanel;
  Ref<UiImage> notificationImage;
  Ref<Button> notification;
  Ref<Button> notificationClose;
  ObjectRef store2NotifyBubble;
  ObjectRef notifyBubble;

  Ref<CanvasGroup> levelUpHolder;
  Ref<Text> levelUpText;
  Ref<Button> levelUpClose;

  /// The daily bonus's backdrop; the popup itself slides in over it.
  Ref<CanvasGroup> dailyBonusBackground;
  /// The card that slides 1500 up into view over the backdrop and back down when taken.
  ObjectRef dailyBonusPopUp;
  /// The coins it gives, written as the card opens.
  Ref<Text> dailyBonusAmountText;
  Ref<Button> dailyBonusCollect;

  Ref<CanvasGroup> tournamentRewardPopUp;
  Ref<Text> tournamentRewardCoinText;
  Ref<Button> tournamentRewardOk;

  Ref<CanvasGroup> pauseCanvas;
  Ref<Button> pauseResume;
  Ref<Button> pauseQuit;
};

class PopupScreen {
 public:
  explicit PopupScreen(MenuManager& menu) : menu_(menu) {}

  /// Raised by the day change; each menu asks for the daily bonus until it is taken.
  bool ShowDailyBonus() const { return showDailyBonus_; }
  void ShowDailyBonus(bool show) { showDailyBonus_ = show; }
  /// Set by the end-of-match progression when a level was gained; each menu asks for the level-up
  /// panel until the next match's end.
  bool ShowLevelUp() const { return showLevelUp_; }
  void ShowLevelUp(bool show) { showLevelUp_ = show; }

  /// Asks for the rate-us panel. It counts as offered now, in the record, whenever it shows.
  void AskForRateUs();
  /// Asks for the new-skin notification with the skin's icon; the marks on the store button and
  /// the skin arrow show at once.
  void AskForNotification(std::string_view icon);
  /// Asks for the tournament's reward popup showing `rewardedCoin`.
  void AskForTournamentReward(int rewardedCoin);
  /// Whether the tournament's reward popup waits or shows.
  bool TournamentRewardAsked() const;

  /// The menu was built afresh: the popup showing goes back to wait, the level-up and the daily
  /// bonus are asked for when their flags say so, and the daily bonus waits a second from now.
  void MenuOpened();
  /// The menu is leaving for a match: the popup showing closes and waits for the next menu.
  void MenuClosing();
  /// Each frame, and at each ask: notes that the popup showing was closed, and opens the next one
  /// when the menu shows with nothing over it.
  void Update();

  void CloseRateUsPanel();
  /// Opens `storePageUrl` in the browser and closes the rate-us panel.
  void OnRateUsButtonPressed();
  /// The banner's cross, and its press: it slides away and counts as seen.
  void DismissNotification();
  /// Takes the banner away at once, back to where it waits above the screen.
  void CloseNotificationPanel();
  /// Takes the new-skin mark off the store button (the store has been looked at).
  void HideStoreBubble();
  /// Takes the new-skin mark off the skin arrow (its skin has been looked at).
  void HideNewSkinBubble();
  void CloseLevelUpPanel();
  /// The level-up panel's button: the panel closes 1 s later.
  void OnCloseLevelUp();
  void CloseDailyBonusPanel();
  /// Takes the bonus, heard: 1000 coins, stored at once, then the card slides out and the panel
  /// closes. Does nothing once the bonus is taken.
  void OnDailyBonusConnectButtonPressed();
  void CloseTournamentRewardPopUp();
  void OpenPauseCanvas();
  void ClosePauseCanvas();
  /// After a change of language: the daily bonus's coins are written again.
  void ShowTableTexts();
  /// Escape: closes rate-us, else level-up, else dismisses the new-skin banner; false when none
  /// was open.
  bool Back();

  PopupWidgets widgets;
  /// The game's store page, opened by the rate-us panel's rate button.
  std::string storePageUrl = "https://example.com/whirl-arena/store";

 private:
  /// A daily bonus collected counts toward the rewarded skins.
  void CountForRewardedSkins();
  /// Whether the menu shows with nothing over it that a popup would open under.
  bool MenuShows() const;
  /// Whether `popup`'s widget is up (opening, showing or on its way out).
  bool Shown(MenuPopup popup) const;
  bool AnyShown() const;
  void Open(MenuPopup popup);
  /// Closes `popup` at once, without it counting as seen.
  void Hide(MenuPopup popup);
  /// The popup showing closes and goes back to wait.
  void HoldShowing();
  /// The last popup has gone: the keys' focus goes back to Play, unless it is on something that shows.
  void FocusBackOnTheMenu();

  void OpenRateUsPanel();
  void OpenNotificationPanel(std::string_view icon);
  /// Shows `level` on the level-up panel and plays its "level_up" tween; heard the first time it
  /// shows that level.
  void OpenLevelUpPanel(int level);
  /// Writes the bonus's coins, fades the backdrop in and slides the card up into view.
  void OpenDailyBonusPanel();
  void OpenTournamentRewardPopUp(int rewardedCoin);

  MenuManager& menu_;
  PopupQueue queue_;
  bool showDailyBonus_ = false;
  bool showLevelUp_ = false;
  /// Whether the card has slid up and not back: a menu that offers the bonus again leaves it there.
  bool dailyBonusCardUp_ = false;
  /// The level the panel last showed: a menu that opens it again for the same gain is silent.
  int levelHeard_ = 0;
  /// Game time before which the daily bonus does not open: a second after the menu was built.
  Micros dailyBonusFrom_ = 0;
  /// Whether one of the menu's popups was up at the last Update.
  bool popupWasUp_ = false;
  /// Where the new-skin banner waits above the screen, as first found.
  std::optional<glm::vec3> notificationRest_;
};

}  // namespace whirl
