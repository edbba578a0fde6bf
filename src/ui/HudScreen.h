// The match displays: the in-game screen (the match timer, the kills, the match's goal, the rage
// gauge, the arena-shrinking notice, the knock-out call-outs and the touch joystick), the defeat
// screen and the end screen, with the counters they show.
#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/GoalDisplay.h"
#include "ui/KillStreak.h"

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

class Button;
class CanvasGroup;
class GameObject;
class MenuManager;
class Text;
class UiImage;

/// The match displays' widgets, set with the scene; a missing one is skipped.
struct HudWidgets {
  Ref<CanvasGroup> inGameCanvas;
  Ref<CanvasGroup> playerDiesInstantCanvas;
  Ref<CanvasGroup> endGameCanvas;

  // The in-game screen.
  Ref<Text> inGameTimerText;
  Ref<Text> killCountText;
  Ref<Text> kingText;
  Ref<Text> arenaShrinkingText;
  ObjectRef timerObject;
  ObjectRef kingDisplayerObject;
  ObjectRef arenaShrinkingDisplay;
  /// The goal's displays (GoalDisplay): the King bar's points badge (King of the Hill's leader),
  /// the player's hill points, the spinners left (Battle Royale).
  Ref<Text> kingScoreText;
  ObjectRef kingScoreObject;
  Ref<Text> playerPointsText;
  ObjectRef playerPointsObject;
  Ref<Text> spinnersLeftText;
  ObjectRef spinnersLeftObject;
  ObjectRef rageDisplay;
  Ref<UiImage> rageInside;
  Ref<UiImage> rageFiller;
  glm::vec4 rageOnColor{1.0f, 0.35f, 0.1f, 1.0f};
  glm::vec4 rageOffColor{1.0f, 1.0f, 1.0f, 1.0f};
  ObjectRef joyHolder;
  ObjectRef joyMid;
  /// "Go!" over the start of play: a group of its own, which fades.
  Ref<CanvasGroup> goDisplay;
  Ref<Text> goText;
  /// The knock-out call-out: its holder, whose canvas group fades it, and its label, in the
  /// colours of a knock-out, a double, a triple and a longer streak.
  ObjectRef calloutObject;
  Ref<Text> calloutText;
  std::vector<glm::vec4> calloutColors;

  // The defeat and end screens.
  Ref<Text> playerDiesInstantHeader;
  Ref<Text> playerDiesInstantRankText;
  Ref<Text> playerDiesInstantEndKillText;
  Ref<Text> endGameHeader;
  Ref<Text> endKillText;
  Ref<UiImage> endGameIcon;
  std::vector<Ref<Text>> endGameCoinEarnedTexts;
  std::vector<Ref<Text>> endGameRewardedMultiplierText;
  /// The reward buttons' multiplier badges: each a disc and its shadow.
  std::vector<Ref<UiImage>> rewardedButtonMainImages;
  std::vector<Ref<UiImage>> rewardedButtonShadowImages;
  /// At least three: for multiplier 2 (and any other), 5 and 3.
  std::vector<glm::vec4> rewardedButtonColors;
  /// The reward button and the way back to the menu, of the end screen and of the defeat screen.
  Ref<Button> endGameReward;
  Ref<Button> defeatReward;
  Ref<Button> continueEndGame;
  Ref<Button> continueDefeat;
};

class HudScreen {
 public:
  explicit HudScreen(MenuManager& menu) : menu_(menu) {}

  int GameTimer() const { return gameTimer_; }
  /// "01:00" for 60, "00:v" above 9 in white, "00:0v" in red with a pop at 9 and below.
  void GameTimer(int value);
  int KillCount() const { return killCount_; }
  /// A count above the last one, on the screen of play, punches the counter and calls the
  /// knock-out out ("Knockout!", "Double knockout!" and on for kills in quick succession); 0
  /// starts the streak afresh.
  void KillCount(int value);
  /// The call-out of a streak of `length` knock-outs (KillStreak): it pops in, holds for a second
  /// and fades out.
  void Callout(int length);
  int ArenaShrinkingTimer() const { return arenaShrinkingTimer_; }
  /// 10 or more brings the notice up, the first 0 after that takes it down.
  void ArenaShrinkingTimer(int value);
  /// True once the arena-shrinking notice has been hidden at zero.
  bool ShrinkNoticeDown() const { return setBack_; }

  void OpenInGameCanvas();
  void OpenInGameCanvasAfterRevive();
  void CloseInGameCanvas();
  /// The defeat screen: knocked out by `killer`, or fallen off when it is empty, and the placing.
  void OpenPlayerDiesInstantCanvas(std::string_view killer, std::string_view rank);
  void ClosePlayerDiesInstantCanvas();
  void OpenEndGameCanvas();
  void CloseEndGameCanvas();
  /// Whether the joystick holder is shown.
  bool JoyShown() const { return showJoy_; }
  void ShowJoyInGame(bool setBool);
  /// Puts the joystick's holder, or its knob, at a screen point.
  void PlaceJoy(const glm::vec2& screen);
  void PlaceJoyKnob(const glm::vec2& screen);
  /// The plus-N popup at a screen point, only while the in-game screen shows; whether it showed.
  bool ShowPlusOne(const glm::vec2& screen, int exp);
  /// "Go!" with a pop, for a moment, fading out (it shows once the in-game screen does).
  void ShowGo();
  /// The rage gauge's fill, 0 to 1.
  void RageFill(float fill);
  /// The rage gauge, which the revive offer hides while it is up.
  void ShowRageDisplay(bool shown);
  void RageAnimationPlay();
  void RageAnimationStop();
  /// The King's name, with a short shake of its display.
  void ChangeKingName(std::string_view name);
  /// The King bar's "no King yet", without a shake.
  void ShowNoKing() { goal_.ShowNoKing(); }
  /// Follows the match's goal while the in-game screen shows; every frame.
  void Update();
  /// A random hail and "#1" with the winner's name; the crown icon when `winner` is the player.
  void SetEndGameHeader(std::string_view setName, const GameObject* winner);
  void ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti);

  HudWidgets widgets;

 private:
  MenuManager& menu_;
  GoalDisplay goal_{widgets};
  int gameTimer_ = 0;
  int killCount_ = 0;
  KillStreak streak_;
  int arenaShrinkingTimer_ = 0;
  bool setBack_ = false;
  bool showJoy_ = false;
  /// The arena-shrinking notice is rebuilt here on every write of its tween (each frame), so
  /// that showing the same second again, or the next one, allocates nothing.
  std::string arenaShrinkingScratch_;
  /// What the notice's text was last made from.
  int arenaShrinkingShown_ = -1;
  std::string arenaShrinkingPrefix_;
};

}  // namespace whirl
