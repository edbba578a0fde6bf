// The popups over the other screens: rate-us, the new-skin notification, level-up, the daily
// bonus, the tournament reward and the pause screen.
#pragma once

#include "platform/scene/ObjectRef.h"

#include <string>
#include <string_view>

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

  /// The new-skin notification, which is one button, and the marks it leaves on the menu's
  /// store button and skin arrow.
  ObjectRef notificationPanel;
  Ref<UiImage> notificationImage;
  Ref<Button> notification;
  ObjectRef store2NotifyBubble;
  ObjectRef notifyBubble;

  Ref<CanvasGroup> levelUpHolder;
  Ref<Text> levelUpText;
  Ref<Button> levelUpClose;

  /// The daily bonus's backdrop; the popup itself slides in over it.
  Ref<CanvasGroup> dailyBonusBackground;
  /// The card that slides 1500 up into view over the backdrop and back down when taken.
  ObjectRef dailyBonusPopUp;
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

  /// Raised by the day change; the menu offers the daily bonus when it next initialises.
  bool ShowDailyBonus() const { return showDailyBonus_; }
  void ShowDailyBonus(bool show) { showDailyBonus_ = show; }
  /// Set by the end-of-match progression when a level was gained.
  bool ShowLevelUp() const { return showLevelUp_; }
  void ShowLevelUp(bool show) { showLevelUp_ = show; }

  void OpenRateUsPanel();
  void CloseRateUsPanel();
  /// Opens `storePageUrl` in the browser and closes the rate-us panel.
  void OnRateUsButtonPressed();
  void OpenNotificationPanel(std::string_view icon);
  void CloseNotificationPanel();
  /// Takes the new-skin mark off the store button (the store has been looked at).
  void HideStoreBubble();
  /// Takes the new-skin mark off the skin arrow (its skin has been looked at).
  void HideNewSkinBubble();
  /// Shows `level` on the level-up panel and plays its "level_up" tween; heard the first time it
  /// shows that level.
  void OpenLevelUpPanel(int level);
  void CloseLevelUpPanel();
  /// The level-up panel's button: the panel closes 1 s later.
  void OnCloseLevelUp();
  /// Fades the backdrop in and slides the card up into view.
  void OpenDailyBonusPanel();
  /// OpenDailyBonusPanel `seconds` of game time from now (a routine of the MenuManager).
  void OpenDailyBonusPanelAfter(double seconds);
  void CloseDailyBonusPanel();
  /// Takes the bonus, heard: 1000 coins, stored at once, then the card slides out and the panel
  /// closes. Does nothing once the bonus is taken.
  void OnDailyBonusConnectButtonPressed();
  void OpenTournamentRewardPopUp(int rewardedCoin);
  void CloseTournamentRewardPopUp();
  void OpenPauseCanvas();
  void ClosePauseCanvas();
  /// Escape: closes rate-us, else level-up; false when neither was open.
  bool Back();

  PopupWidgets widgets;
  /// The game's store page, opened by the rate-us panel's rate button.
  std::string storePageUrl = "https://example.com/whirl-arena/store";

 private:
  MenuManager& menu_;
  bool showDailyBonus_ = false;
  bool showLevelUp_ = false;
  /// Whether the card has slid up and not back: a menu that offers the bonus again leaves it there.
  bool dailyBonusCardUp_ = false;
  /// The level the panel last showed: a menu that opens it again for the same gain is silent.
  int levelHeard_ = 0;
};

}  // namespace whirl
