// The UI as the game reaches it (from below, as GameScreens): each call goes to its screen (ScreenSet).
#pragma once

#include "common/GameScreens.h"
#include "common/IManager.h"
#include "common/Singleton.h"
#include "ui/ScreenSet.h"

namespace whirl {

// Joins three roles in one object: the singleton found through Instance, a manager started by
// Init, and the GameScreens that lower folders call without knowing this class. Of the public
// methods, those marked override can be reached through a base interface, while the rest need
// MenuManager itself. It keeps no display state of its own, since screens_ is its only data
// member, so a value read here is always the one its screen holds.
class MenuManager : public Singleton<MenuManager>, public IManager, public GameScreens {
 public:
  // Each counter is a pair of overloads under one name: without an argument it reads, with one it
  // writes and lets the screen update its display. CountDown(3) therefore sets the count, and
  // CountDown() gives back what the screen holds.
  int CountDown() const override { return screens_.mainMenu.CountDown(); }
  void CountDown(int value) override { screens_.mainMenu.CountDown(value); }
  int GameTimer() const override { return screens_.hud.GameTimer(); }
  void GameTimer(int value) override { screens_.hud.GameTimer(value); }
  int KillCount() const override { return screens_.hud.KillCount(); }
  void KillCount(int value) override { screens_.hud.KillCount(value); }
  int CrownCount() const override { return screens_.mainMenu.CrownCount(); }
  void CrownCount(int value) override { screens_.mainMenu.CrownCount(value); }
  // The reading half is not part of an interface, so code that knows only GameScreens can set this
  // number but not ask for it.
  int JoinedDisplayCount() const { return screens_.mainMenu.JoinedDisplayCount(); }
  void JoinedDisplayCount(int value) override { screens_.mainMenu.JoinedDisplayCount(value); }
  int CoinCount() const override { return screens_.mainMenu.CoinCount(); }
  void CoinCount(int value) override { screens_.mainMenu.CoinCount(value); }
  // As with the joined count, only the writing half is an override.
  int ArenaShrinkingTimer() const { return screens_.hud.ArenaShrinkingTimer(); }
  void ArenaShrinkingTimer(int value) override { screens_.hud.ArenaShrinkingTimer(value); }
  // The match displays (HudScreen).
  void OpenInGameCanvas() override;
  // Not an override, unlike OpenInGameCanvas, so only code that knows this class can ask for the
  // opening after a revive.
  void OpenInGameCanvasAfterRevive();
  void CloseInGameCanvas() override;
  void OpenPlayerDiesInstantCanvas(std::string_view killer, std::string_view rank) override;
  void ClosePlayerDiesInstantCanvas() override;
  void OpenEndGameCanvas() override;
  void CloseEndGameCanvas();
  void ShowJoyInGame(bool setBool) override;
  bool JoyShown() const override;
  void PlaceJoy(const glm::vec2& screen) override;
  void PlaceJoyKnob(const glm::vec2& screen) override;
  bool ShowPlusOne(const glm::vec2& screen, int exp) override;
  void RageFill(float fill) override;
  void RageAnimationPlay() override;
  void RageAnimationStop() override;
  void ChangeKingName(std::string_view name) override;
  void SetEndGameHeader(std::string_view setName, const GameObject* winner) override;
  void ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti) override;
  void OnDoubleCoinRewardedButtonPressed();
  // The menu, loading and pre-game screens (MenuScreen).
  void Init() override;
  // A second name for Init, not a lighter version: the whole start-up sequence runs, including the
  // closing of canvases.
  void InitMenu() override { Init(); }
  void SetButtons() override;
  void OnClickButtonAnimation(Button& button, float defaultScale);
  void SetRankText(float playerLevel) override;
  void SetRankFiller(float fill, float total) override;
  void OpenLoader() override;
  void CloseLoader() override;
  void LoaderProgress(float done) override;
  bool LoaderFull() const override;
  void OpenMainMenu();
  void CloseMainMenu();
  void OnPlayButtonPressed();
  // Opening is for holders of this class, while the closing below is an override and can also be
  // asked for through an interface.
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
  void OpenURL(std::string_view url);
  // The popups (PopupScreen); rate-us and the notification wait their turn over the menu.
  void OpenRateUsPanel() override;
  void CloseRateUsPanel();
  void OnRateUsButtonPressed();
  void OpenNotificationPanel(std::string_view icon) override;
  void CloseNotificationPanel();
  void HideNewSkinBubble() override;
  void CloseLevelUpPanel();
  void OnCloseLevelUp();
  void ShowLevelUpAtMenu(bool show) override;
  void CloseDailyBonusPanel();
  void OnDailyBonusConnectButtonPressed();
  void CloseTournamentRewardPopUp();
  void OpenPauseCanvas() override;
  void ClosePauseCanvas() override;
  // True when one of the screens took the press, false when none had a use for it.
  bool OnBackPressed();
  // The revive offer (ReviveScreen), the tournament screen (TournamentScreen).
  void OpenReviveCanvas(std::string_view sentString, int rank, bool noads) override;
  void CloseReviveCanvas() override;
  // True while the revive offer or the defeat canvas is open.
  bool PlayerOutShown() const override;
  void OnReviveButtonPressed();
  void OnReviveButtonPressedNoAds();
  void OnCloseReviveButtonPressed();
  void OpenTournamentCanvas();
  void CloseTournamentCanvas();
  void OnTournamentPlayButtonPressed();
  void OnTournamentCollectButtonPressed();
  void OnTournamentPopUpOkButtonPressed();
  void OnTournamentNoAdsRewardButton();
  // The skin store (StoreScreen).
  void ShowStorePanel(int currentIndex);
  void SetSkinsStore();
  void OpenAlternateStorePanel();
  void CloseAlternateStorePanel();
  void UpdateSkinSlider() override;
  // The cell is passed as a plain pointer, so this call says nothing of ownership.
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
  void OnTrySkinRewardedButtonPressed();
  void RewardedButtonOffState();
  void RewardedButtonOnState();
  // The settings screen (SettingsScreen) and the tuning panel (TuningPanel).
  void OpenSettingsPanel();
  void CloseSettingsPanel();
  void OnSettingsFullscreen();
  void OnSettingsVibration();
  void OnSettingsSensitivity(int step);
  void OnSettingsDeadZone(int step);
  void OnSettingsLanguage(int step);
  void OnSettingsReducedEffects();
  void ApplySettings();
  /// After a change of language: what the game took from the table once and keeps (the end
  /// screen's hails, the tournament's round names, the menu's level word, the daily bonus) is read
  /// again, and the menu's counters are written in the new language's way.
  void RefreshTableTexts();
  // Static, so the list can be read before any manager exists. The reference leads to the list
  // that SettingsScreen returns, not to a copy.
  static const std::vector<std::string>& SettingsLanguages() { return SettingsScreen::SettingsLanguages(); }
  void OnQozButtonPressed();
  void OnQozShortcut();
  void OpenQozSettings();
  void CloseQozSettings();
  void ChangeOpponentsCount(std::string_view value);
  void ChangeDefaultAICount(std::string_view value);
  void ChangeAggressiveAICount(std::string_view value);
  void ChangeAggresive2Count(std::string_view value);
  void ChangeCenterCount(std::string_view value);
  // Gives writable access to the screens themselves, for what the forwarding calls do not cover.
  // The reference is good only as long as this manager lives.
  ScreenSet& Screens() { return screens_; }

 private:
  // Private here although they override virtual methods: they are meant to be called through the
  // base class, not by holders of a MenuManager.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // The set is handed this manager while the manager is still being built, so constructors in it
  // may keep the reference but must not call back through it to the screens. Members declared
  // after this one would not be initialized yet either.
  ScreenSet screens_{*this};
};

}  // namespace whirl
