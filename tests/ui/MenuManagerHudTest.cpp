// The match displays' texts: timer, count-down, counters, the joined line and the shrink notice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/MenuManager.h"

namespace whirl {
namespace {

// Checks the texts, colours and visibility that MenuManager gives the match displays, without
// starting the game. The fixture builds a bare scene with a tween system, a MenuManager and just
// the labels the tests read, and hooks these into the manager's widget structs. A test calls the
// manager with a value and reads the widget straight away, or advances the scene by hand where a
// fade is involved. Widgets needed by a single test are created and hooked up inside it.
class Hud : public ::testing::Test {
 protected:
  Hud() {
    scene.AddSystem<TweenSystem>(scene);
    hud.inGameTimerText = &Label("Timer");
    mainMenu.countDownText = &Label("CountDown");
    mainMenu.crownCountText = &Label("Crowns");
    mainMenu.coinCountText = &Label("Coins");
    hud.arenaShrinkingText = &Label("Shrink");
    hud.arenaShrinkingDisplay = &scene.CreateObject("ShrinkDisplay");
    // The notice has to start hidden, or the test could not tell that 10 brings it up and 9 does
    // not.
    hud.arenaShrinkingDisplay->SetActive(false);
  }
  Text& Label(const char* name) { return scene.CreateObject(name).AddComponent<Text>(); }

  Scene scene;
  // The order of these members matters: the manager lives in the scene, and the two references
  // below reach into the manager's screens, so each is initialised from the one before it.
  MenuManager* menu = &scene.CreateObject("Managers").AddComponent<MenuManager>();
  HudWidgets& hud = menu->Screens().hud.widgets;
  MenuWidgets& mainMenu = menu->Screens().mainMenu.widgets;
};

TEST_F(Hud, TheMatchTimerIsWhiteAboveNineAndRedWithAPopBelow) {
  struct Case {
    int value;
    const char* text;
    bool red;
  };
  // The cases run in order on one manager, so 75 coming after the red 0 also shows that the colour
  // goes back to white.
  for (const Case& c : std::vector<Case>{{60, "01:00", false},
                                         {59, "00:59", false},
                                         {10, "00:10", false},
                                         {9, "00:09", true},
                                         {0, "00:00", true},
                                         {75, "00:75", false}}) {
    menu->GameTimer(c.value);
    EXPECT_EQ(hud.inGameTimerText->text, c.text) << c.value;
    // Green alone tells the two colours apart: white has it at 1, red at 0. The change lies
    // between 10, still white, and 9, the first red.
    EXPECT_EQ(hud.inGameTimerText->color.g == 0.0f, c.red) << c.value;
  }
}

TEST_F(Hud, TheCountDownShowsDigitsAndGoStandsAMomentAfterItThenFades) {
  TweenSystem& tweens = *scene.GetSystem<TweenSystem>();
  GameObject& go = scene.CreateObject("Go");
  hud.goDisplay = &go.AddComponent<CanvasGroup>();
  go.SetActive(false);
  menu->CountDown(3);
  EXPECT_EQ(mainMenu.countDownText->text, "3");
  EXPECT_EQ(tweens.activeCount(), 1u) << "a new number pops";
  // No time has passed since the first call, so its pop is still running: a count of 1 means that
  // no second one was started.
  menu->CountDown(3);
  EXPECT_EQ(tweens.activeCount(), 1u) << "the same number again only rewrites the text";
  menu->CountDown(1);
  EXPECT_EQ(mainMenu.countDownText->text, "1");
  EXPECT_FALSE(go.activeSelf());
  menu->CountDown(0);
  EXPECT_TRUE(go.activeSelf()) << "at once, on the frame the count-down's screen closes";
  EXPECT_EQ(hud.goDisplay->alpha, 1.0f);
  scene.Advance(0.2, 0.02);
  EXPECT_EQ(hud.goDisplay->alpha, 1.0f) << "it stands a moment";
  scene.Advance(0.2, 0.02);
  EXPECT_GT(hud.goDisplay->alpha, 0.0f);
  EXPECT_LT(hud.goDisplay->alpha, 1.0f) << "then fades";
  // Sent 0.4 s into the display's life. Had it started the display afresh, the 0.24 s that follow
  // would not be enough to end it; as it is, they bring the total to 0.64 s, past the 0.6 s it
  // lasts.
  menu->CountDown(-1);  // still below one: no second "Go!"
  scene.Advance(0.24, 0.02);
  EXPECT_FALSE(go.activeSelf()) << "gone after about 0.6 s";
}

// Takes the last value below each limit and the first one on it. The short forms differ: crowns
// keep two decimals, 1.00K, and coins one, 10.0K.
TEST_F(Hud, CrownsSwitchToThousandsAtOneThousandAndCoinsAtTenThousand) {
  menu->CrownCount(999);
  EXPECT_EQ(mainMenu.crownCountText->text, "999");
  menu->CrownCount(1000);
  EXPECT_EQ(mainMenu.crownCountText->text, "1.00K");
  menu->CoinCount(9999);
  EXPECT_EQ(mainMenu.coinCountText->text, "9,999");
  menu->CoinCount(10000);
  EXPECT_EQ(mainMenu.coinCountText->text, "10.0K");
}

TEST_F(Hud, TheShrinkNoticeComesUpAtTenAndGoesAtTheFirstZero) {
  GameObject& display = *hud.arenaShrinkingDisplay.Get();
  // The notice has not seen a 10 yet, so a count that is first heard of at 9 passes without it.
  menu->ArenaShrinkingTimer(9);
  EXPECT_FALSE(display.activeSelf()) << "values below 10 never bring it up";
  menu->ArenaShrinkingTimer(10);
  EXPECT_TRUE(display.activeSelf());
  menu->ArenaShrinkingTimer(5);
  EXPECT_TRUE(display.activeSelf());
  // The brackets belong to the colour tags around the number, so this finds the second itself,
  // whatever words the line before it holds.
  EXPECT_NE(hud.arenaShrinkingText->text.find(">5<"), std::string::npos) << hud.arenaShrinkingText->text;
  menu->ArenaShrinkingTimer(0);
  EXPECT_FALSE(display.activeSelf());
  EXPECT_TRUE(menu->Screens().hud.ShrinkNoticeDown());
  // Brought back by hand, so that a second zero would have something to hide if it acted again.
  display.SetActive(true);
  menu->ArenaShrinkingTimer(0);
  EXPECT_TRUE(display.activeSelf()) << "a second zero does nothing";
}

TEST_F(Hud, TheShrinkNoticeShowsTheSecondAndTheSameSecondAgainLeavesItsTextAlone) {
  // No localization manager here: the notice's own line reads "N/A".
  std::string& text = hud.arenaShrinkingText->text;
  menu->ArenaShrinkingTimer(10);
  EXPECT_EQ(text, "N/A \n<size=70><color=yellow>10</color></size>");
  // At 45 characters the text is too long for the small buffer inside common std::string
  // implementations, so its address changes if the string is replaced by a newly allocated one. An
  // equal address shows that the same storage is still in use.
  const char* buffer = text.data();
  for (int frame = 0; frame < 3; ++frame) menu->ArenaShrinkingTimer(10);  // its tween writes every frame
  EXPECT_EQ(text.data(), buffer);
  menu->ArenaShrinkingTimer(9);
  EXPECT_EQ(text, "N/A \n<size=70><color=yellow>9</color></size>");
  EXPECT_EQ(text.data(), buffer) << "a shorter text fits the room it had";
}

TEST_F(Hud, TheMultiplierPicksItsBadgeColour) {
  // Three different colours, so a wrong index cannot pass by chance.
  hud.rewardedButtonColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  UiImage& badge = scene.CreateObject("Badge").AddComponent<UiImage>();
  hud.rewardedButtonMainImages = {&badge};
  // 5 takes entry 1 and 3 takes entry 2, while 2 and 4 both take entry 0. Since 2 comes right
  // after 3, it also shows the badge changing back.
  for (auto [multiplier, entry] : std::vector<std::pair<int, int>>{{5, 1}, {3, 2}, {2, 0}, {4, 0}}) {
    menu->ChangeEndGameCoinEarnedTexts(100, multiplier);
    EXPECT_EQ(badge.color, hud.rewardedButtonColors[static_cast<std::size_t>(entry)]) << multiplier;
  }
}

// With no advertisement provider, the cards offer no reward to watch for.
TEST_F(Hud, TheEndAndDefeatCardsShowNoRewardButton) {
  // The pairs hold the addresses of the widget fields, so the loop fills the manager's own fields,
  // for both cards, with each reward button placed under its card.
  for (auto [canvas, reward] : {std::pair{&hud.endGameCanvas, &hud.endGameReward},
                                std::pair{&hud.playerDiesInstantCanvas, &hud.defeatReward}}) {
    *canvas = &scene.CreateObject("Card").AddComponent<CanvasGroup>();
    *reward = &scene.CreateObject("Reward", &(*canvas)->gameObject().transform()).AddComponent<Button>();
  }
  menu->OpenEndGameCanvas();
  menu->OpenPlayerDiesInstantCanvas("Rival", "3");
  EXPECT_TRUE(hud.endGameCanvas->gameObject().activeSelf());
  // Reads the button's own active flag, so the check does not lean on whether its card is shown.
  EXPECT_FALSE(hud.endGameReward->gameObject().activeSelf());
  EXPECT_FALSE(hud.defeatReward->gameObject().activeSelf());
}

}  // namespace
}  // namespace whirl
