// What the folders below the user interface show on the screens without knowing them: the
// displayed counters, the match's canvases, and the few displays that a spinner, the crown, the
// progression or the store drive. The user-interface controller implements it and publishes itself
// in `current` while it lives; a scene without one (a test's bare scene) shows nothing.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace whirl {

class GameObject;

class GameScreens {
 public:
  static inline GameScreens* current = nullptr;

  // Displayed counters: each setter stores the value and refreshes its display.
  virtual int CountDown() const = 0;
  virtual void CountDown(int value) = 0;
  virtual int GameTimer() const = 0;
  virtual void GameTimer(int value) = 0;
  virtual int KillCount() const = 0;
  virtual void KillCount(int value) = 0;
  virtual int CrownCount() const = 0;
  virtual void CrownCount(int value) = 0;
  virtual void JoinedDisplayCount(int value) = 0;
  virtual int CoinCount() const = 0;
  virtual void CoinCount(int value) = 0;
  virtual void ArenaShrinkingTimer(int value) = 0;

  // The menu and the match's canvases.
  /// Rebuilds the main menu from the player record and closes every other screen.
  virtual void InitMenu() = 0;
  virtual void SetButtons() = 0;
  virtual void OpenLoader() = 0;
  virtual void CloseLoader() = 0;
  /// The loading bar glides to `done` (the share of the boot finished, 0 to 1); it never goes back.
  virtual void LoaderProgress(float done) = 0;
  /// Whether the loading bar shows full (true when there is none).
  virtual bool LoaderFull() const = 0;
  virtual void ClosePreGameCanvas() = 0;
  virtual void OpenInGameCanvas() = 0;
  virtual void CloseInGameCanvas() = 0;
  virtual void OpenEndGameCanvas() = 0;
  virtual void OpenReSpawnCanvas() = 0;
  virtual void CloseReSpawnCanvas() = 0;
  virtual void OpenPauseCanvas() = 0;
  virtual void ClosePauseCanvas() = 0;
  /// `killer` is the name of who knocked the player out, empty when the player fell untouched.
  virtual void OpenPlayerDiesInstantCanvas(std::string_view killer, std::string_view rank) = 0;
  virtual void ClosePlayerDiesInstantCanvas() = 0;
  virtual void OpenReviveCanvas(std::string_view sentString, int rank, bool noads) = 0;
  virtual void CloseReviveCanvas() = 0;
  /// Whether the revive offer or the defeat screen shows: the player is out, and the keys do not
  /// pause the match that goes on behind them.
  virtual bool PlayerOutShown() const = 0;
  /// PlayerOutShown of the current screens; false without any.
  static bool ShowsPlayerOut() { return current && current->PlayerOutShown(); }
  /// The new-skin notification and rate-us wait their turn, and open over the menu.
  virtual void OpenNotificationPanel(std::string_view icon) = 0;
  virtual void OpenRateUsPanel() = 0;

  // What the match and the progression write on them.
  virtual void SetEndGameHeader(std::string_view setName, const GameObject* winner) = 0;
  virtual void ChangeKingName(std::string_view name) = 0;
  virtual void ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti) = 0;
  virtual void SetRankText(float playerLevel) = 0;
  virtual void SetRankFiller(float fill, float total) = 0;
  /// Whether the next menu opens the level-up panel.
  virtual void ShowLevelUpAtMenu(bool show) = 0;
  /// The store's count of unlocked skins.
  virtual void UpdateSkinSlider() = 0;
  /// Takes the menu's new-skin bubble down (its skin has been looked at).
  virtual void HideNewSkinBubble() = 0;

  // The player's spinner's displays during play.
  /// The rage bar's fill, 0 to 1.
  virtual void RageFill(float fill) = 0;
  virtual void RageAnimationPlay() = 0;
  virtual void RageAnimationStop() = 0;
  virtual bool JoyShown() const = 0;
  virtual void ShowJoyInGame(bool setBool) = 0;
  /// Puts the joystick's holder, or its knob, at a screen point.
  virtual void PlaceJoy(const glm::vec2& screen) = 0;
  virtual void PlaceJoyKnob(const glm::vec2& screen) = 0;
  /// The plus-N popup at a screen point, only while the screen of play shows; whether it showed.
  virtual bool ShowPlusOne(const glm::vec2& screen, int exp) = 0;

 protected:
  ~GameScreens() = default;
};

}  // namespace whirl
