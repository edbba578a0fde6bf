// The main menu (the header with level, wins, coins and crowns, the display name, the side
// switches, the skin arrows and the play button), the loading screen and the pre-game screen
// (count-down, joined line, tip), which the respawn after a revive shows without its tip.
#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/time/Time.h"

#include <optional>
#include <string_view>
#include <vector>

namespace whirl {

class Button;
class CanvasGroup;
class GameObject;
class InputField;
class MenuManager;
class RectTransform;
class Text;
class UiImage;

/// The menu's, the loader's and the pre-game screen's widgets, set with the scene; a missing one
/// is skipped.
struct MenuWidgets {
  Ref<CanvasGroup> menuCanvas;
  Ref<CanvasGroup> preGameCanvas;
  Ref<CanvasGroup> loaderCanvas;
  /// The loading screen's root.
  ObjectRef loader;
  /// The loading bar's fill, stretched from the left of its groove: its right anchor is the share
  /// shown.
  Ref<RectTransform> loaderFill;

  // The menu's header and name.
  Ref<Text> playerLevelText;
  Ref<UiImage> rankFiller;
  Ref<Text> totalWinCountText;
  Ref<Text> coinCountText;
  Ref<Text> crownCountText;
  Ref<InputField> displayField;

  // The menu's controls.
  Ref<Button> playButton;
  ObjectRef playButtonTextObject;
  ObjectRef playButtonLockImageObject;
  Ref<Button> leftArrow;
  Ref<Button> rightArrow;
  Ref<Button> colorPaletButton;
  Ref<UiImage> colorPaletImage;
  Ref<Button> vibrateButton;
  Ref<UiImage> vibrateButtonImage;
  /// Every button of the screens that gets the press animation.
  std::vector<Ref<Button>> buttons;

  // The pre-game screen.
  Ref<Text> countDownText;
  Ref<Text> joinedText;
  /// The pre-game tip; its first child carries the tip's text.
  ObjectRef tipObject;
  ObjectRef lightBulp;
};

class MenuScreen {
 public:
  explicit MenuScreen(MenuManager& menu) : menu_(menu) {}

  int CountDown() const { return countDown_; }
  /// 3, 2, 1 pop to 1.35; reaching 0 (or less) shows the HUD's "Go!" (HudScreen::ShowGo).
  void CountDown(int value);
  int CrownCount() const { return crownCount_; }
  /// In the way of CountText: short thousands from 1000 on.
  void CrownCount(int value);
  int JoinedDisplayCount() const { return joinedDisplayCount_; }
  /// Announces the spinner at that index of the players registry; 10 is the full lobby.
  void JoinedDisplayCount(int value);
  /// The coins held; the counter may still be counting up to them.
  int CoinCount() const { return coinCount_; }
  /// In the way of CoinText: short thousands from 10000 on. A rise counts up over 0.6 s while the menu
  /// shows, a tick heard every 0.06 s of it at most; anything else shows at once.
  void CoinCount(int value);
  /// The level in the badge, over the table's short word for it.
  void SetRankText(float playerLevel);
  void SetRankFiller(float fill, float total);
  /// The record's display name in its field, and its count of wins in the header.
  void ShowDisplayName(std::string_view name);
  void ShowWinCount(int totalWins);

  /// After a change of language: the level's word and the counters' numbers are written again.
  void ShowTableTexts();

  /// Gives every button of `buttons` the press animation. Once, at start-up.
  void SetButtons();
  /// Ignores further taps on `button` for 0.2 s while it pops to 1.1 × and back.
  void OnClickButtonAnimation(Button& button, float defaultScale);
  void OpenLoader();
  void CloseLoader();
  /// The loading bar glides on to `done` (0 to 1) from where it stands; a share below one already
  /// given changes nothing.
  void LoaderProgress(float done);
  bool LoaderFull() const;
  void OpenMainMenu();
  void CloseMainMenu();
  /// Leaves the menu for an ordinary match: spawns the opponents and opens the pre-game screen.
  void OnPlayButtonPressed();
  /// Leaves the menu for the match that the play button (ordinary or the tournament's) set up.
  void LeaveForMatch();
  void OpenPreGameCanvas();
  void ClosePreGameCanvas();
  void OpenReSpawnCanvas();
  void OnVibratebuttonPressed();
  void SetVibrateButtonImage(bool checkBool);
  void OnColorChange();
  void ColorPaletteButonStateCheck(int index);
  void OnLeftArrowPressed();
  void OnRightArrowPressed();
  void SetPlayButtonInteractive(bool state);
  void OpenURL(std::string_view url);

  MenuWidgets widgets;

 private:
  void ShowCoins(int value);
  /// The count-up's step: the counter shows `shown`, ticking when the last tick is long enough ago.
  void CountCoins(int shown);
  /// The pre-game's line of who joined (a respawn's count-down has it hidden).
  void ShowJoinedLine(bool shown);

  MenuManager& menu_;
  int countDown_ = 0;
  int crownCount_ = 0;
  int joinedDisplayCount_ = 0;
  int coinCount_ = 0;
  /// What the coin counter reads, behind coinCount_ while it counts up.
  int coinShown_ = 0;
  int winCount_ = 0;
  /// The level the badge shows, once it shows one.
  std::optional<float> level_;
  Micros nextCoinTick_ = 0;
  float loaderDone_ = 0.0f;  // the most the loading bar has been given
};

}  // namespace whirl
