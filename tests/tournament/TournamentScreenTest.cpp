// The tournament screen in the running game: the menu's button opens it, its buttons drive the
// tournament, and after each match it shows the state the tournament is in.
#include <memory>
#include <regex>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "tournament/TournamentManager.h"

namespace whirl {
namespace {

// Active in the hierarchy is not enough here: alpha must also be exactly 1, so a canvas partway
// through a fade counts as closed. A null canvas counts as closed too.
bool Open(const CanvasGroup* canvas) {
  return canvas && canvas->gameObject().activeInHierarchy() && canvas->alpha == 1.0f;
}

// Asks for the hierarchy, not the object's own flag, so a widget under a hidden parent is not
// shown. Null gives false, as if hidden.
bool Shown(const Component* widget) { return widget && widget->gameObject().activeInHierarchy(); }
bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
// Unwraps the reference; overload resolution then picks the component or the object version by T.
template <class T>
bool Shown(const Ref<T>& widget) {
  return Shown(widget.Get());
}

/// What a player sees of the screen's foot: which of its controls show.
struct Foot {
  // Tests fill these by name and spell out all four, so that a control left showing fails as
  // surely as a missing one.
  bool play, secondChance, collect, status;
};

class TournamentScreenInGame : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may rely on a booted menu.
  // The extra frame comes after the boot and before the first check.
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    ASSERT_TRUE(run_->error().empty()) << run_->error();
    ASSERT_GT(run_->BootToMenu(), 0.0);
    run_->Advance(GameRun::frame);
  }

  TournamentManager& tournament() { return *TournamentManager::Instance; }
  MenuManager& menu() { return run_->menu(); }
  const CanvasGroup* screen() { return run_->screens().tournament.widgets.tournamentCanvas.Get(); }
  const CanvasGroup* rewardPopUp() { return run_->screens().popups.widgets.tournamentRewardPopUp.Get(); }

  /// Presses a shown, clickable widget as a player would.
  void Press(std::string_view name) {
    // ASSERT leaves only this helper, not the calling test, which goes on to its next line.
    ASSERT_TRUE(run_->scene().GetSystem<UiEvents>()->Press(name)) << name << " cannot be pressed";
    // One frame passes so that callers check the screen after the press has been followed by an
    // update.
    run_->Advance(GameRun::frame);
  }

  /// From the open screen: plays the current round to `won` and leaves the end screen.
  void PlayRound(bool won) {
    Press("TournamentPlayButton");
    // The match must really be in play before a result is set; ten seconds is the limit for
    // getting there.
    ASSERT_GT(run_->RunUntil([] { return GameManager::Instance->gameState == GameState::inGame; }, 10.0),
              0.0);
    // The result is handed straight to the progression, with no fight and zero kills. Continue
    // then leaves the end screen, which is what brings the tournament screen back.
    ProgressManager::Instance->SetEndGameProgress(won ? 1 : 0, 0);
    run_->game().Continue();
    run_->Advance(GameRun::frame);
  }

  // Each control is compared both ways with EXPECT, so one call reports every mismatch in the
  // foot.
  void ExpectFoot(const Foot& expected) {
    const TournamentManager& t = tournament();
    EXPECT_EQ(Shown(t.tournamentPlayButton), expected.play);
    EXPECT_EQ(Shown(t.tournamentNoAdsRewardButton), expected.secondChance);
    EXPECT_EQ(Shown(t.tournamentCollectBonusButton), expected.collect);
    EXPECT_EQ(Shown(t.tournamentCanvasStatusText), expected.status);
  }

  /// The round marked as the one to play, from the cells (-1 when none or several are).
  int MarkedRound() {
    // Holds -1 for none yet, an index for exactly one, and -2 once a second is found. With cells 1
    // and 3 marked it goes -1, 1, -2, and a third mark keeps it at -2.
    int marked = -1;
    const auto& cells = tournament().roundCells;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      const RoundCell& cell = *cells[static_cast<std::size_t>(i)];
      // Won and lost rounds show an indicator as well, so the sprite has to be compared to find
      // the one to play.
      if (Shown(cell.currentIndicator) && cell.currentIndicator->sprite == "round_current")
        marked = marked == -1 ? i : -2;
    }
    return marked < 0 ? -1 : marked;
  }

  // Declared before the run, so it is destroyed after it and the folder outlives the game using
  // it.
  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
};

TEST_F(TournamentScreenInGame, TheMenuButtonOpensTheScreenOnRoundOneAndItsPlayButtonStartsATournamentMatch) {
  // Only the shape of the screen's timer is checked, since frames have passed since the exact menu
  // reading below.
  const std::regex clock("\\d\\d:\\d\\d:\\d\\d");
  EXPECT_EQ(tournament().tournamentCountDownText->text, "01:30:00") << "07:30 UTC, the day ends at 09:00";
  EXPECT_EQ(tournament().statusText->text, "Ends in");

  Press("TournamentButton");
  ASSERT_TRUE(Open(screen()));
  ExpectFoot({.play = true, .secondChance = false, .collect = false, .status = false});
  // Cells count down to the final: index 4 is round 1, index 0 the final.
  EXPECT_EQ(MarkedRound(), 4);
  EXPECT_EQ(tournament().roundCells[4]->header->text, "Round 1");
  EXPECT_EQ(tournament().roundCells[0]->header->text, "Final");
  EXPECT_EQ(tournament().buttonText->text, "Round 1");
  EXPECT_TRUE(std::regex_match(tournament().tournamentCanvasTimerText->text, clock))
      << tournament().tournamentCanvasTimerText->text;
  // Indices 0 to 3 are the rounds still ahead, locked and without an indicator.
  for (int ahead = 0; ahead < 4; ++ahead) {
    EXPECT_TRUE(Shown(tournament().roundCells[static_cast<std::size_t>(ahead)]->lockObject)) << ahead;
    EXPECT_FALSE(Shown(tournament().roundCells[static_cast<std::size_t>(ahead)]->currentIndicator)) << ahead;
  }
  EXPECT_FALSE(Shown(tournament().roundCells[4]->lockObject)) << "the round to play is open";

  Press("TournamentPlayButton");
  EXPECT_TRUE(tournament().isTournamentMatch);
  EXPECT_FALSE(Open(screen())) << "the screen makes way for the match";
  // Pressing play is what records the participation; the match need not be finished, or even
  // running yet.
  EXPECT_TRUE(DataManager::Instance->GetCurrentTournamentData().participated);
  EXPECT_GT(run_->RunUntil([] { return GameManager::Instance->gameState == GameState::inGame; }, 10.0), 0.0);
}

TEST_F(TournamentScreenInGame, AWonRoundBringsTheScreenBackOnTheNextWithTheWonOneTicked) {
  Press("TournamentButton");
  PlayRound(true);
  ASSERT_TRUE(Open(screen())) << "a tournament match comes back to the tournament";
  ExpectFoot({.play = true, .secondChance = false, .collect = false, .status = false});
  // A win moves the mark one index down, from 4 to 3.
  EXPECT_EQ(MarkedRound(), 3);
  EXPECT_EQ(tournament().buttonText->text, "Round 2");
  const RoundCell& won = *tournament().roundCells[4];
  EXPECT_TRUE(Shown(won.currentIndicator));
  EXPECT_EQ(won.currentIndicator->sprite, "round_won");
  EXPECT_FALSE(Shown(won.lockObject));
  EXPECT_FALSE(Shown(tournament().roundCells[3]->lockObject)) << "the round to play is open";
  EXPECT_TRUE(Shown(tournament().roundCells[2]->lockObject));
}

TEST_F(TournamentScreenInGame, ALossOffersTheSecondChanceOnceAndItStartsAgainFromRoundOne) {
  Press("TournamentButton");
  // Winning first puts the loss on cell 3, so the ticked cell 4 and the lost cell can be told
  // apart.
  PlayRound(true);
  PlayRound(false);
  ASSERT_TRUE(Open(screen()));
  ExpectFoot({.play = false, .secondChance = true, .collect = false, .status = true});
  EXPECT_EQ(tournament().tournamentCanvasTimerText->text, "Finished");
  EXPECT_EQ(MarkedRound(), -1) << "nothing left to play";
  EXPECT_TRUE(Shown(tournament().roundCells[3]->currentIndicator));
  EXPECT_EQ(tournament().roundCells[3]->currentIndicator->sprite, "round_lost");
  EXPECT_EQ(tournament().roundCells[4]->currentIndicator->sprite, "round_won");

  Press("TournamentSecondChanceButton");
  ExpectFoot({.play = true, .secondChance = false, .collect = false, .status = false});
  // Back to cell 4, not to cell 3 where the round was lost: the earlier win does not carry over.
  EXPECT_EQ(MarkedRound(), 4);
  EXPECT_FALSE(DataManager::Instance->GetCurrentTournamentData().hasSecondChance);

  // With the chance used up, a second loss leaves only the status line.
  PlayRound(false);
  ASSERT_TRUE(Open(screen()));
  ExpectFoot({.play = false, .secondChance = false, .collect = false, .status = true});
}

TEST_F(TournamentScreenInGame, WinningTheFinalOffersTheBonusAndThePopupsOkStoresIt) {
  DataManager& data = *DataManager::Instance;
  // Index 0 is the final, so one more win completes the tournament. Init runs again after the data
  // is replaced and before the screen opens.
  data.SetTournamentData({.currentRound = 0});  // four rounds won
  tournament().Init();
  Press("TournamentButton");
  ASSERT_EQ(MarkedRound(), 0);
  // Taken before the final, to show at the end that the stored coins grew.
  const int coins = data.GetCoinCount();
  PlayRound(true);
  ASSERT_TRUE(Open(screen()));
  ExpectFoot({.play = false, .secondChance = false, .collect = true, .status = false});
  EXPECT_EQ(MarkedRound(), -1) << "nothing left to play";
  EXPECT_TRUE(Shown(tournament().roundCells[0]->currentIndicator));
  EXPECT_EQ(tournament().roundCells[0]->currentIndicator->sprite, "round_won");
  EXPECT_TRUE(Shown(tournament().trophyShine)) << "the trophy lit";

  Press("TournamentCollectButton");
  ASSERT_TRUE(Open(rewardPopUp()));
  // The popup raises the menu's count while the record still holds the old one, so the difference
  // is the bonus, 1500 to 2000 inclusive. OK then brings the record up to the shown count: with
  // 100 stored and 1700 shown, it ends at 1700.
  const int shown = menu().CoinCount();
  EXPECT_GE(shown - data.GetCoinCount(), 1500);
  EXPECT_LE(shown - data.GetCoinCount(), 2000);

  Press("TournamentRewardOkButton");
  EXPECT_FALSE(Open(rewardPopUp()));
  EXPECT_EQ(data.GetCoinCount(), shown);
  EXPECT_GT(data.GetCoinCount(), coins);
  EXPECT_TRUE(data.GetCurrentTournamentData().bonusCollected);
  ExpectFoot({.play = false, .secondChance = false, .collect = false, .status = true});
  EXPECT_EQ(MarkedRound(), -1);
  // The trophy stays lit after the bonus is collected; only the button gives way to the status.
  EXPECT_TRUE(Shown(tournament().trophyShine));
}

}  // namespace
}  // namespace whirl
