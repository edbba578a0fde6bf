// The single controller of the user interface: it holds every canvas, panel, text, image and
// button of the screens (all supplied with the scene), the counters the screens show, and the
// open and close operations the rest of the game calls. Its work is split over several source
// files: the match displays (MenuManagerHud.cpp) and the menu and pre-game screens
// (MenuManagerScreens.cpp). The screens that are components of their own (ScreenSet) get their
// operations forwarded (MenuManager.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "common/GameScreens.h"
#include "common/IManager.h"
#include "common/Singleton.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Prefab.h"
#include "ui/ScreenSet.h"

namespace whirl {

class Button;
class CanvasGroup;
class Cell;
class GameObject;
class InputField;
class Text;
class Transform;
class UiImage;

class MenuManager : public Singleton<MenuManager>, public IManager, public GameScreens {
 public:
  // ---- displayed counters: each setter stores the value and refreshes its display -----------

  int CountDown() const override { return countDown; }
  /// 3, 2, 1 pop to 1.35; 0 (or less) shows "Go!" and pops to 1.05.
  void CountDown(int value) override;
  int GameTimer() const override { return gameTimer; }
  /// "01:00" for 60, "00:v" above 9 in white, "00:0v" in red with a pop at 9 and below.
  void GameTimer(int value) override;
  int KillCount() const override { return killCount; }
  void KillCount(int value) override;
  int CrownCount() const override { return crownCount; }
  /// From 1000 on, thousands with two decimals and "K".
  void CrownCount(int value) override;
  int JoinedDisplayCount() const { return joinedDisplayCount; }
  /// Announces the spinner at that index of the players registry; 10 is the full lobby.
  void JoinedDisplayCount(int value) override;
  int CoinCount() const override { return coinCount; }
  /// From 10000 on, thousands with one decimal and "K".
  void CoinCount(int value) override;
  int ArenaShrinkingTimer() const { return arenaShrinkingTimer; }
  /// 10 or more brings the notice up, the first 0 after that takes it down.
  void ArenaShrinkingTimer(int value) override;

  // ---- what the lower folders drive (MenuManagerGameScreens.cpp) ---------------------------

  void InitMenu() override { Init(); }
  void ShowLevelUpAtMenu(bool show) override;
  void HideNewSkinBubble() override;
  void RageFill(float fill) override;
  bool JoyShown() const override { return showJoy; }
  void PlaceJoy(const glm::vec2& screen) override;
  void PlaceJoyKnob(const glm::vec2& screen) override;
  bool ShowPlusOne(const glm::vec2& screen, int exp) override;

  // ---- match displays -----------------------------------------------------------------------

  void OpenInGameCanvas() override;
  void OpenInGameCanvasAfterRevive();
  void CloseInGameCanvas() override;
  void OpenPlayerDiesInstantCanvas(std::string_view killer, std::string_view rank) override;
  void ClosePlayerDiesInstantCanvas() override;
  void OpenEndGameCanvas() override;
  void CloseEndGameCanvas();
  void ShowJoyInGame(bool setBool) override;
  void RageAnimationPlay() override;
  void RageAnimationStop() override;
  /// The King's name, with a short shake of its display.
  void ChangeKingName(std::string_view name) override;
  /// A random hail and "#1" with the winner's name; the crown icon when `winner` is the player.
  void SetEndGameHeader(std::string_view setName, const GameObject* winner) override;
  void ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti) override;
  void SetRankText(float playerLevel) override;
  void SetRankFiller(float fill, float total) override;

  // ---- menu and pre-game screens ------------------------------------------------------------

  /// Rebuilds the main menu from the player record and closes every other screen.
  void Init() override;
  /// Gives every button of `buttons` the press animation. Once, at start-up.
  void SetButtons() override;
  void OpenLoader() override;
  void CloseLoader() override;
  void OpenMainMenu();
  void CloseMainMenu();
  /// Leaves the menu for an ordinary match: spawns the opponents and opens the pre-game screen.
  void OnPlayButtonPressed();
  void OpenPreGameCanvas();
  void ClosePreGameCanvas() override;
  void OpenReSpawnCanvas() override;
  void CloseReSpawnCanvas() override;
  void OnVibratebuttonPressed();
  void SetVibrateButtonImage(bool checkBool);
  void OnColorChange();
  void ColorPaletteButonStateCheck(int index);
  void OnLeftArrowPressed();
  void OnRightArrowPressed();
  void SetPlayButtonInteractive(bool state);
  /// Ignores further taps on `button` for 0.2 s while it pops to 1.1 × and back.
  void OnClickButtonAnimation(Button& button, float defaultScale);
  void OpenURL(std::string_view url);

  // ---- popups (PopupScreen) -----------------------------------------------------------------

  void OpenRateUsPanel() override;
  void CloseRateUsPanel();
  void OnRateUsButtonPressed();
  void OpenNotificationPanel(std::string_view icon) override;
  void CloseNotificationPanel();
  void OpenLevelUpPanel(int level);
  void CloseLevelUpPanel();
  void OnCloseLevelUp();
  void OpenDailyBonusPanel();
  void OpenDailyBonusPanelAfter(double seconds);
  void CloseDailyBonusPanel();
  void OnDailyBonusConnectButtonPressed();
  void CloseTournamentRewardPopUp();
  void OpenPauseCanvas() override;
  void ClosePauseCanvas() override;
  /// Escape (a pad's east button) outside a match: closes the panel on top; false when none was.
  bool OnBackPressed();
  /// The end screen's double-coin button: no reward is offered, so nothing changes.
  void OnDoubleCoinRewardedButtonPressed();

  // ---- the revive offer (ReviveScreen) --------------------------------------------------------

  void OpenReviveCanvas(std::string_view sentString, int rank, bool noads) override;
  void CloseReviveCanvas() override;
  void OnReviveButtonPressed();
  void OnReviveButtonPressedNoAds();
  void OnCloseReviveButtonPressed();

  // ---- the tuning panel (TuningPanel) ---------------------------------------------------------

  void OnQozButtonPressed();
  void OpenQozSettings();
  void CloseQozSettings();
  void ChangeOpponentsCount(std::string_view value);
  void ChangeDefaultAICount(std::string_view value);
  void ChangeAggressiveAICount(std::string_view value);
  void ChangeAggresive2Count(std::string_view value);
  void ChangeCenterCount(std::string_view value);

  // ---- skin store (StoreScreen) ---------------------------------------------------------------

  void ShowStorePanel(int currentIndex);
  void SetSkinsStore();
  void OpenAlternateStorePanel();
  void CloseAlternateStorePanel();
  void UpdateSkinSlider() override;
  void OpenStore2Panel(std::string_view icon, std::string_view display, float fill, std::string_view fillText,
                       bool isRewarded, std::string_view skuID, Cell* cell, bool isCoin);
  void CloseStore2Panel();
  void ChangeStore2RewardedButtons(std::string_view display, int need);
  void OnBuySkinButtonPressed();
  void RandomSkin();
  void SelectStoreSkin(int index);
  void OnNotificationButtonPressed();
  void OnRewardedStoreButtonPressed();
  void OnStore2RewardedButtonPressed();
  /// No skin is lent on trial, so the try buttons do nothing.
  void OnTrySkinRewardedButtonPressed() {}
  void RewardedButtonOffState();
  void RewardedButtonOnState();

  // ---- settings (SettingsScreen) --------------------------------------------------------------

  void OpenSettingsPanel();
  void CloseSettingsPanel();
  void OnSettingsFullscreen();
  void OnSettingsVibration();
  void OnSettingsSensitivity(int step);
  void OnSettingsDeadZone(int step);
  void OnSettingsLanguage(int step);
  void OnSettingsReducedEffects();
  void ApplySettings();
  static const std::vector<std::string>& SettingsLanguages() { return SettingsScreen::SettingsLanguages(); }

  // ---- tournament screen --------------------------------------------------------------------

  /// Plays the current round as an ordinary match, marked as a tournament match (with the play
  /// button, in MenuManagerScreens.cpp).
  void OnTournamentPlayButtonPressed();
  // The screen, the Final's bonus and the second chance (TournamentScreen).
  void OpenTournamentCanvas();
  void CloseTournamentCanvas();
  void OnTournamentCollectButtonPressed();
  void OpenTournamentRewardPopUp(int rewardedCoin);
  void OnTournamentPopUpOkButtonPressed();
  void OnTournamentNoAdsRewardButton();

  // ---- counters and state -------------------------------------------------------------------

  int countDown = 0;
  int gameTimer = 0;
  int killCount = 0;
  int crownCount = 0;
  int joinedDisplayCount = 0;
  int coinCount = 0;
  int arenaShrinkingTimer = 0;
  /// True once the arena-shrinking notice has been hidden at zero.
  bool setBack = false;
  /// Whether the joystick holder is shown.
  bool showJoy = false;

  // ---- scene references (set with the scene; a missing one is skipped) ---------------------

  // Canvases.
  CanvasGroup* inGameCanvas = nullptr;
  CanvasGroup* preGameCanvas = nullptr;
  CanvasGroup* endGameCanvas = nullptr;
  CanvasGroup* playerDiesInstantCanvas = nullptr;
  CanvasGroup* menuCanvas = nullptr;
  CanvasGroup* loaderCanvas = nullptr;
  /// The loading screen's root.
  GameObject* loader = nullptr;

  // Match texts.
  Text* countDownText = nullptr;
  Text* inGameTimerText = nullptr;
  Text* killCountText = nullptr;
  Text* endKillText = nullptr;
  Text* playerDiesInstantEndKillText = nullptr;
  Text* kingText = nullptr;
  Text* crownCountText = nullptr;
  Text* coinCountText = nullptr;
  Text* joinedText = nullptr;
  Text* arenaShrinkingText = nullptr;
  Text* playerDiesInstantHeader = nullptr;
  Text* playerDiesInstantRankText = nullptr;
  Text* endGameHeader = nullptr;
  Text* playerLevelText = nullptr;
  std::vector<Text*> endGameCoinEarnedTexts;
  std::vector<Text*> endGameRewardedMultiplierText;

  // Match images and colours.
  UiImage* endGameIcon = nullptr;
  UiImage* rankFiller = nullptr;
  UiImage* rageInside = nullptr;
  UiImage* rageFiller = nullptr;
  std::vector<UiImage*> rewardedButtonMainImages;
  std::vector<UiImage*> rewardedButtonShadowImages;
  /// At least three: for multiplier 2 (and any other), 5 and 3.
  std::vector<glm::vec4> rewardedButtonColors;
  glm::vec4 rageOnColor{1.0f, 0.35f, 0.1f, 1.0f};
  glm::vec4 rageOffColor{1.0f, 1.0f, 1.0f, 1.0f};

  // Match objects.
  GameObject* endGameRewarded = nullptr;
  GameObject* playerDiesRewarded = nullptr;
  GameObject* timerObject = nullptr;
  GameObject* kingDisplayerObject = nullptr;
  GameObject* arenaShrinkingDisplay = nullptr;
  GameObject* rageDisplay = nullptr;
  GameObject* joyHolder = nullptr;
  GameObject* joyMid = nullptr;

  // Menu and pre-game.
  InputField* displayField = nullptr;
  Text* totalWinCountText = nullptr;
  /// The pre-game tip; its first child carries the tip's text.
  GameObject* tipObject = nullptr;
  GameObject* lightBulp = nullptr;
  /// Every button that gets the press animation.
  std::vector<Button*> buttons;
  UiImage* vibrateButtonImage = nullptr;
  Button* playButton = nullptr;
  GameObject* playButtonTextObject = nullptr;
  GameObject* playButtonLockImageObject = nullptr;
  Button* colorPaletButton = nullptr;
  UiImage* colorPaletImage = nullptr;

  /// The screens that are components of their own, with their widgets and their own state.
  ScreenSet& Screens() { return screens_; }

 protected:
  /// Publishes the registered controller as the game's screens.
  void Awake() override;
  void OnDestroy() override;
  /// Escape outside a match goes back (OnBackPressed).
  void Update() override;

 private:
  /// Pops `transform` to 1 over 0.05 s, then to `peak` over 0.5 s (ease out-expo).
  void Pop(Transform& transform, float peak);

  /// The arena-shrinking notice is rebuilt here on every write of its tween (each frame), so
  /// that showing the same second again, or the next one, allocates nothing.
  std::string arenaShrinkingScratch_;
  ScreenSet screens_{*this};
};

}  // namespace whirl
