// A tournament played through: the round results that the progression hands on, the Final's
// bonus and the second chance of the tournament screen's handlers.
#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "TournamentRun.h"

namespace whirl {
namespace {

/// The amount shown by the reward popup's "<color=yellow>+N</color>", N grouped in English.
int ShownReward(const TournamentRun& run) {
  // Reads the amount back from the text on the screen, because it is drawn from a list and the
  // test cannot know it beforehand.
  const std::string& text = run.menu->Screens().popups.widgets.tournamentRewardCoinText->text;
  const std::string prefix = "<color=yellow>+", suffix = "</color>";
  // An EXPECT, since GoogleTest's ASSERT macros return without a value and so do not compile in a
  // function that returns an int.
  EXPECT_TRUE(text.starts_with(prefix) && text.ends_with(suffix)) << text;
  std::string digits = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
  // std::stoi stops at the first character that is not a digit, so "1,500" would be read as 1.
  std::erase(digits, ',');
  return std::stoi(digits);
}

TEST(TournamentFlow, FiveWinsFromRoundOneEndTheTournamentAndItsBonusIsStoredByOk) {
  TournamentRun run;
  // Rounds count down from 4, Round 1, to 0, the Final. The fifth win is the Final's own: the
  // round stays at 0 instead of going below it, and the ended flag tells the two zeros apart.
  const int expectedRounds[] = {3, 2, 1, 0, 0};
  for (int win = 0; win < 5; ++win) {
    SCOPED_TRACE(win);
    run.PlayTournamentMatch(true);
    EXPECT_EQ(run.current().round, expectedRounds[win]);
    EXPECT_EQ(run.current().ended, win == 4);
  }
  const TournamentManager& t = *run.tournament;
  EXPECT_EQ(t.round, Round::Final);
  EXPECT_TRUE(TournamentRun::Shown(t.tournamentCollectBonusButton));
  EXPECT_FALSE(TournamentRun::Shown(t.tournamentPlayButton));

  run.menu->CloseRateUsPanel();  // the fifth win's question, answered before the bonus is collected
  // Two counts are followed from here: the stored coins and those the menu shows. Collecting
  // raises only the shown count, and OK brings the stored one level with it.
  const int storedCoins = run.data->GetCoinCount();
  run.menu->OnTournamentCollectButtonPressed();
  const int amount = ShownReward(run);
  EXPECT_NE(std::find(t.possibleCoinsArrray.begin(), t.possibleCoinsArrray.end(), amount),
            t.possibleCoinsArrray.end());
  EXPECT_EQ(run.menu->CoinCount(), storedCoins + amount);
  EXPECT_EQ(run.data->GetCoinCount(), storedCoins) << "shown only until OK";
  EXPECT_TRUE(TournamentRun::Shown(run.rewardPopUp));
  EXPECT_FALSE(TournamentRun::Shown(t.tournamentCollectBonusButton));

  run.menu->OnTournamentCollectButtonPressed();  // the popup is up: nothing more is drawn
  EXPECT_EQ(run.menu->CoinCount(), storedCoins + amount);

  run.menu->OnTournamentPopUpOkButtonPressed();
  EXPECT_EQ(run.data->GetCoinCount(), storedCoins + amount);
  // OK closes the tournament as well: played and bonusCollected are set together, which leaves no
  // button to press.
  EXPECT_TRUE(run.current().played);
  EXPECT_TRUE(run.current().bonusCollected);
  EXPECT_FALSE(TournamentRun::Shown(run.rewardPopUp));
  EXPECT_FALSE(TournamentRun::Shown(t.tournamentCollectBonusButton));
  EXPECT_FALSE(TournamentRun::Shown(t.tournamentPlayButton));

  run.menu->OnTournamentCollectButtonPressed();  // done: no second bonus
  EXPECT_EQ(run.menu->CoinCount(), storedCoins + amount);
  EXPECT_FALSE(TournamentRun::Shown(run.rewardPopUp));
}

TEST(TournamentFlow, TheBonusAmountsAreTheMultiplesOfTenFrom1500To2000But1660) {
  TournamentRun run;
  const auto& amounts = run.tournament->possibleCoinsArrray;
  // A set drops repeats and sorts, so an equal size proves that no amount is listed twice, and its
  // two ends are the smallest and the largest amount.
  const std::set<int> distinct(amounts.begin(), amounts.end());
  EXPECT_EQ(distinct.size(), amounts.size());
  EXPECT_EQ(*distinct.begin(), 1500);
  EXPECT_EQ(*distinct.rbegin(), 2000);
  EXPECT_EQ(distinct.count(1660), 0u);
  for (int amount : amounts) EXPECT_EQ(amount % 10, 0) << amount;
}

TEST(TournamentFlow, ALossTakesTheSecondChanceBackToRoundOneOnceATournament) {
  TournamentRun run;
  const TournamentManager& t = *run.tournament;
  // Three wins take the round from 4 to 1.
  for (int win = 0; win < 3; ++win) run.PlayTournamentMatch(true);
  ASSERT_EQ(run.current().round, 1);  // the Semi-final

  // A loss sets played but leaves the round where it was lost, so the screen can still show how
  // far the player came.
  run.PlayTournamentMatch(false);
  EXPECT_TRUE(run.current().played);
  EXPECT_EQ(run.current().round, 1);
  EXPECT_TRUE(TournamentRun::Shown(t.tournamentNoAdsRewardButton));
  EXPECT_FALSE(TournamentRun::Shown(t.tournamentPlayButton));

  // The second chance reopens the tournament but does not keep the wins: the round goes from 1
  // back to 4, and the chance is spent.
  run.menu->OnTournamentNoAdsRewardButton();
  EXPECT_FALSE(run.current().played);
  EXPECT_FALSE(run.current().hasSecondChance);
  EXPECT_EQ(run.current().round, 4);
  EXPECT_EQ(t.round, Round::Round1);
  EXPECT_TRUE(TournamentRun::Shown(t.tournamentPlayButton));
  EXPECT_FALSE(TournamentRun::Shown(t.tournamentNoAdsRewardButton));

  // The same loss without a chance left: neither button is offered, only the status text.
  run.PlayTournamentMatch(false);
  EXPECT_TRUE(run.current().played);
  EXPECT_FALSE(TournamentRun::Shown(t.tournamentNoAdsRewardButton));
  EXPECT_FALSE(TournamentRun::Shown(t.tournamentPlayButton));
  EXPECT_TRUE(TournamentRun::Shown(t.tournamentCanvasStatusText));

  // The handler is called although its button is hidden, so the refusal must come from the
  // tournament's state and not from the screen.
  run.menu->OnTournamentNoAdsRewardButton();  // gone until the next tournament
  EXPECT_TRUE(run.current().played);
  EXPECT_EQ(run.current().round, 4);
}

TEST(TournamentFlow, HandlersPressedOutOfTurnGrantNothing) {
  TournamentRun run;  // an open tournament in Round 1
  // The whole tournament record is kept for comparison, so a change to any of its fields is
  // noticed.
  const TournamentData before = run.data->GetTournamentData();
  const int coins = run.menu->CoinCount();

  // Neither press fits an open tournament: it has not ended, so there is no bonus, and it is not
  // lost, so there is nothing to take back.
  run.menu->OnTournamentCollectButtonPressed();
  run.menu->OnTournamentNoAdsRewardButton();
  EXPECT_EQ(run.menu->CoinCount(), coins);
  EXPECT_FALSE(TournamentRun::Shown(run.rewardPopUp));
  EXPECT_EQ(run.data->GetTournamentData(), before);
}

// The record is replaced while the reward popup is still up. OK must then store the coins already
// shown, yet must not mark the new tournament as played or its bonus as collected, or the player
// would be shut out of it.
TEST(TournamentFlow, ANewTournamentBetweenCollectAndOkKeepsTheCoinsAndStaysOpen) {
  TournamentRun run;
  for (int win = 0; win < 5; ++win) run.PlayTournamentMatch(true);
  run.menu->OnTournamentCollectButtonPressed();
  const int shown = run.menu->CoinCount();
  run.data->CreateNewTournamentData("2026-03-10 09:00:00", *run.data->GetCurrentTournamentEndTime());

  run.menu->OnTournamentPopUpOkButtonPressed();
  EXPECT_EQ(run.data->GetCoinCount(), shown);
  EXPECT_FALSE(run.current().played);
  EXPECT_FALSE(run.current().bonusCollected);
  EXPECT_TRUE(TournamentRun::Shown(run.tournament->tournamentPlayButton));
}

TEST(TournamentFlow, OrdinaryMatchesLeaveTheTournamentAlone) {
  TournamentRun run;
  const TournamentData before = run.data->GetTournamentData();
  for (bool won : {true, false}) {
    // This flag is what tells a tournament match from an ordinary one when the progress is saved,
    // so it is cleared for the win and for the loss.
    run.tournament->isTournamentMatch = false;
    run.progress->SetEndGameProgress(won ? 1 : 0, 0);
    run.progress->SaveProgress();
  }
  EXPECT_EQ(run.data->GetTournamentData(), before);
}

// Every count a tournament adds to starts at the top of an int: entering, five won rounds with
// kills, the Final's bonus and a daily bonus leave each at the top (they wrapped round to negative,
// and the sanitized build aborted at the first sum).
TEST(TournamentFlow, ARecordAtTheLimitsStaysThereThroughATournamentAndItsBonuses) {
  // The function given here fills the record before the game boots on it, so the boot has to cope
  // with these values too.
  TournamentRun run(TenthAt(7, 30), [](DataManager& data) {
    data.SetCoinCount(INT_MAX);
    data.SetPlayerLevel(INT_MAX);
    data.SetPlayerEXP(INT_MAX);
    data.SetTotalEXPEarned(INT_MAX);
    data.SetTotalKillCount(INT_MAX);
    data.SetTotalWinCount(INT_MAX);
    data.SetAttemptCount(INT_MAX);
    data.SetTournamentData({.participated = INT_MAX});
  });
  // Entering adds one to the count of tournaments taken part in, the first sum that could pass the
  // top.
  run.menu->OnTournamentPlayButtonPressed();
  EXPECT_TRUE(run.current().participated);
  for (int win = 0; win < 5; ++win) run.PlayTournamentMatch(true, 3);
  ASSERT_TRUE(run.current().ended);
  run.menu->OnTournamentCollectButtonPressed();
  EXPECT_EQ(run.menu->CoinCount(), INT_MAX) << "the bonus shown";
  run.menu->OnTournamentPopUpOkButtonPressed();
  // The popup is opened by hand so that its button has a bonus to grant, one more sum on a coin
  // count that is already full.
  run.menu->Screens().popups.ShowDailyBonus(true);
  run.menu->OnDailyBonusConnectButtonPressed();

  const PlayerData& record = run.data->playerData();
  EXPECT_EQ(record.coin, INT_MAX);
  EXPECT_EQ(run.menu->CoinCount(), INT_MAX);
  // The level does not stay at INT_MAX like the counts but is brought down to maxLevel. The next
  // requirement is worked out from it as ten times the level plus ten, and that too must fit in an
  // int.
  EXPECT_EQ(record.level, PlayerData::maxLevel);
  EXPECT_EQ(run.progress->nextLevelEXPReq, PlayerData::maxLevel * 10 + 10);
  EXPECT_EQ(record.experience, INT_MAX) << "the highest level keeps all its experience";
  // The experience is far above any requirement, but at the highest level there is no next one to
  // announce.
  EXPECT_FALSE(run.menu->Screens().popups.ShowLevelUp());
  EXPECT_EQ(record.totalExperienceEarned, INT_MAX);
  EXPECT_EQ(record.killCount, INT_MAX);
  EXPECT_EQ(record.winCount, INT_MAX);
  EXPECT_EQ(record.attemptCount, INT_MAX);
  EXPECT_EQ(record.tournamentData.participated, INT_MAX);
}

}  // namespace
}  // namespace whirl
