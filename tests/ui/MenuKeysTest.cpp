// The keyboard and the pad on the screens of the running game: where the focus stands as the menu
// and each popup open and where it goes when they close, and the pause keys over the knock-out.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiEvents.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

// Runs the whole game on a temporary folder, sends it key presses and button presses, and checks
// which button holds the key focus afterwards. The fixture boots to the menu and keeps the scene's
// UiEvents, which belongs to the running game and is valid no longer than it. Tests open a popup
// or screen, let game time pass for its animation, compare the focus by pointer with the expected
// button, then close it and check where the focus went. The match tests first play until a match
// has started.
class MenuKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    // A failed boot is fatal here, so GoogleTest skips the test body and nothing uses the null
    // ui_.
    ASSERT_GT(run_->BootToMenu(), 0.0);
    ui_ = run_->scene().GetSystem<UiEvents>();
  }
  Button* Named(const char* name) { return ui_->FindButton(name); }
  // Holds the key for one frame and leaves it up for another, so two taps of the same key are two
  // separate presses. A tap therefore moves the game on by two frames.
  void Tap(Key key) {
    Input& input = *run_->scene().GetSystem<Input>();
    input.KeyDown(key);
    run_->Advance(GameRun::frame);
    input.KeyUp(key);
    run_->Advance(GameRun::frame);
  }

  // Declared before run_, so it is destroyed after it: the game is gone before its folder is.
  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
  UiEvents* ui_ = nullptr;
};

TEST_F(MenuKeys, TheFocusStartsOnPlayAndOnEachPopupsMainButtonAndComesBackToPlay) {
  ASSERT_NE(Named("PlayButton"), nullptr);
  EXPECT_EQ(ui_->keyFocus(), Named("PlayButton"));
  Tap(Key::Left);  // shows it there
  Tap(Key::Left);
  EXPECT_NE(ui_->keyFocus(), Named("QozToggleButton"))
      << "the unmarked corner beside Play is never landed on";
  EXPECT_NE(ui_->keyFocus(), Named("PlayButton"));
  MenuManager& menu = run_->menu();
  PopupScreen& popups = run_->screens().popups;
  // The focused button and the one that answers the popup are separate fields because they can
  // differ: rate-us puts the focus on its rate button, but the test leaves by the later button.
  struct Case {
    const char* popup;
    std::function<void()> open;
    const char* main;
    const char* answer;
  };
  const Case cases[] = {
      {"level-up",
       [&] {
         popups.ShowLevelUp(true);
         menu.Init();
       },
       "LevelUpOkButton", "LevelUpOkButton"},
      {"new skin", [&] { menu.OpenNotificationPanel("star"); }, "NotificationPanel",
       "NotificationCloseButton"},
      {"daily bonus",
       [&] {
         // Takes back the level-up that the first case asked for, so that this Init has the daily
         // bonus to bring up.
         popups.ShowLevelUp(false);
         popups.ShowDailyBonus(true);
         menu.Init();
       },
       "DailyBonusCollectButton", "DailyBonusCollectButton"},
      {"rate-us", [&] { menu.OpenRateUsPanel(); }, "RateUsRateButton", "RateUsLaterButton"},
      {"tournament's bonus", [&] { popups.AskForTournamentReward(1500); }, "TournamentRewardOkButton",
       "TournamentRewardOkButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    c.open();
    // The daily bonus sets this length: it waits 1 s after Init before it comes up, which leaves
    // 0.5 s for its slide.
    run_->Advance(1.5);  // opened, slid and popped into place
    Button* main = Named(c.main);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ui_->keyFocus(), main);
    EXPECT_TRUE(ui_->Focusable(*main)) << "shown and on top";
    ASSERT_TRUE(ui_->Press(c.answer));
    // Long enough for the slowest to leave, the level-up panel, which stays about a second after
    // its button is pressed.
    run_->Advance(1.5);
    EXPECT_EQ(ui_->keyFocus(), Named("PlayButton")) << "back on the menu once it has gone";
  }
  // The last popup has given the focus back to Play, so Enter acts on that button.
  Tap(Key::Enter);
  EXPECT_EQ(run_->game().gameState, GameState::inPreGame) << "Enter presses Play";
}

TEST_F(MenuKeys, EachScreenTakesTheFocusAndGivesItBackToTheButtonThatOpenedIt) {
  // The opener is also where the focus must return, so closing the store leaves it on the store
  // button and not on Play.
  struct Case {
    const char* screen;
    const char* opener;
    const char* focus;
    const char* closer;
  };
  const Case cases[] = {
      {"store", "StoreButton", "StoreCloseButton", "StoreCloseButton"},
      {"tournament", "TournamentButton", "TournamentPlayButton", "TournamentCloseButton"},
      {"settings", "SettingsButton", "SettingsFullscreenButton", "SettingsCloseButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    ASSERT_TRUE(ui_->Press(c.opener));
    run_->Advance(1.0);
    ASSERT_NE(Named(c.focus), nullptr);
    EXPECT_EQ(ui_->keyFocus(), Named(c.focus));
    EXPECT_TRUE(ui_->Focusable(*Named(c.focus)));
    ASSERT_TRUE(ui_->Press(c.closer));
    run_->Advance(1.0);
    EXPECT_EQ(ui_->keyFocus(), Named(c.opener));
  }
}

TEST_F(MenuKeys, TheFocusIsOnResumeWhenAMatchPauses) {
  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  Tap(Key::Escape);
  EXPECT_EQ(ui_->keyFocus(), Named("PauseResumeButton"));
  // Works through the focus checked just above: Enter presses the button that holds it.
  Tap(Key::Enter);
  EXPECT_FALSE(run_->game().paused) << "Enter resumes";
}

// Knocked out, the player sees the revive offer, then the defeat screen, while the match goes on
// behind them: the keys that pause a match open no pause screen over either.
TEST_F(MenuKeys, OverTheReviveOfferAndTheDefeatScreenTheKeysPauseNothing) {
  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  Spinner& player = *PlayersManager::SpinnerOf(run_->players().currentPlayer);
  player.Break(player.transform().position(), 10.0f, player);
  run_->Advance(GameRun::frame);
  ASSERT_NE(Named("ReviveButton"), nullptr) << "the offer is up";
  EXPECT_EQ(ui_->keyFocus(), Named("ReviveButton"));
  // Called once over the offer and once over the defeat screen. Each tap runs two frames, so the
  // time must have grown unless the match was stopped.
  const auto nothingPauses = [&] {
    for (const Key key : {Key::Escape, Key::Pause}) {
      const double before = run_->time();
      Tap(key);
      EXPECT_FALSE(run_->game().paused);
      EXPECT_FALSE(run_->screens().popups.widgets.pauseCanvas->gameObject().activeSelf());
      EXPECT_GT(run_->time(), before) << "the match goes on";
    }
  };
  nothingPauses();
  ASSERT_TRUE(ui_->Press("ReviveCloseButton"));
  run_->Advance(GameRun::frame);
  ASSERT_TRUE(run_->screens().hud.widgets.playerDiesInstantCanvas->gameObject().activeSelf());
  EXPECT_EQ(ui_->keyFocus(), run_->screens().hud.widgets.continueDefeat.Get()) << "the card's main button";
  nothingPauses();
}

TEST_F(MenuKeys, TheEndCardTakesTheFocusOnContinue) {
  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  // No frame runs between this call and the check, so opening the card must move the focus itself.
  run_->menu().OpenEndGameCanvas();
  EXPECT_EQ(ui_->keyFocus(), run_->screens().hud.widgets.continueEndGame.Get());
}

}  // namespace
}  // namespace whirl
