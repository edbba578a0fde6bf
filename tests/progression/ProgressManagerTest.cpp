/*
 * Checks what a finished match does to experience, coins, difficulty and the rate-us panel, and
 * when that reaches the saved record. RunFrom writes starting numbers into a record before the
 * progression reads it. SetEndGameProgress then works out the match's results in memory, and
 * SaveProgress commits them to the record and pays the coins. The order matters: several matches
 * in a row need a SaveProgress after each for the record to move on.
 */
#include "progression/ProgressManager.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "../data/FaultyFileCalls.h"
#include "../tournament/TournamentRun.h"
#include "data/PlayerDataJson.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

/// A run whose record holds these numbers before the progression starts.
struct RecordStart {
  int level = 0;
  int experience = 0;
  int difficultyLevel = 0;
  int difficultyPoints = 0;
  int wins = 0;
  bool rated = false;
};

// The run is built directly in the caller's variable, so the pointers it hands out are not
// disturbed by a copy or move.
TournamentRun RunFrom(const RecordStart& start) {
  return TournamentRun(TenthAt(7, 30), [&](DataManager& data) {
    data.SetPlayerLevel(start.level);
    data.SetPlayerEXP(start.experience);
    data.SetDifficultyLevel(start.difficultyLevel);
    data.SetDifficultyEXP(start.difficultyPoints);
    data.SetTotalWinCount(start.wins);
    data.SetIsRated(start.rated);
  });
}

// A win gives 10 experience and a loss 1, plus 3 for a kill, and a point of experience is worth 20
// coins. A level asks for 10 times its number plus 10. For the fifth case 10 + 30 = 40 points pay
// 800 coins; 19 + 40 = 59 less the 20 for level 1 leaves 39, which stays although level 2 needs
// only 30.
TEST(ProgressManager, AMatchGivesPointsCoinsAndAtMostOneLevel) {
  struct Case {
    int level, experience;
    bool won;
    int kills;
    int coins, levelAfter, experienceAfter, requirement;
    bool levelUp;
  };
  const Case cases[] = {
      {0, 0, true, 1, 260, 1, 13, 20, false},  // a first match: a new record's level 0 is level 1
      {1, 15, true, 0, 200, 2, 5, 30, true},
      {1, 0, false, 2, 140, 1, 7, 20, false},
      {1, 0, false, 0, 20, 1, 1, 20, false},
      {1, 19, true, 10, 800, 2, 39, 30, true},  // 59 experience: one level, the rest kept
      {3, 39, false, 0, 20, 4, 0, 50, true},    // exactly the requirement
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " exp " << c.experience << " won " << c.won
                                      << " kills " << c.kills);
    TournamentRun run = RunFrom({.level = c.level, .experience = c.experience});
    ProgressManager& p = *run.progress;
    // Sets the flag to the opposite of what is expected, so the check below passes only if the
    // match itself turns it on or off.
    run.menu->ShowLevelUpAtMenu(!c.levelUp);
    p.SetEndGameProgress(c.won ? 1 : 0, c.kills);

    EXPECT_EQ(p.coinEarnedInGame, c.coins);
    EXPECT_EQ(p.playerLevel, c.levelAfter);
    EXPECT_EQ(p.playerEXP, c.experienceAfter);
    EXPECT_EQ(p.nextLevelEXPReq, c.requirement);
    EXPECT_EQ(p.totalEXPEarned, c.coins / 20);
    EXPECT_EQ(run.menu->Screens().popups.ShowLevelUp(), c.levelUp);
    EXPECT_EQ(p.win, c.won);
  }
}

// A win adds 10 and a loss takes 5, held between 0 and 140: 135 with a win gives 140, not 145. The
// cases agree with 20 points a level up to level 7, so 15 is level 1, 20 is level 2 and 120 is
// level 7. The stored difficulty level is left at 0, so the level has to come from the points.
TEST(ProgressManager, DifficultyPointsStayBetweenZeroAndTheLastThresholdAndNameTheLevel) {
  struct Case {
    int startPoints;
    const char* results;  // W a win, L a loss
    std::vector<int> points;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {20, "LLLLL", {15, 10, 5, 0, 0}, {1, 1, 1, 1, 1}},
      {135, "W", {140}, {7}},
      {10, "WL", {20, 15}, {2, 1}},
      {125, "LL", {120, 115}, {7, 6}},
      {55, "WW", {65, 75}, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.startPoints << " " << c.results);
    TournamentRun run = RunFrom({.difficultyPoints = c.startPoints});
    ProgressManager& p = *run.progress;
    // Runs to the string's closing zero, so points and levels must have an entry for each letter.
    // The matches share one run and the points carry over.
    for (std::size_t i = 0; c.results[i]; ++i) {
      p.SetEndGameProgress(c.results[i] == 'W' ? 1 : 0, 0);
      EXPECT_EQ(p.difficultyEXP, c.points[i]) << "after match " << i + 1;
      EXPECT_EQ(p.difficultyLevel, c.levels[i]) << "after match " << i + 1;
    }
  }
}

// The count includes the match just won: 4 saved wins open the panel as the fifth, and 14, 29 and
// 44 as the 15th, 30th and 45th. A loss with 5 or 15 saved wins opens nothing, because the count
// has not moved.
TEST(ProgressManager, TheRateUsPanelOpensOnTheFifthAndEveryFifteenthWinOfAnUnratedPlayer) {
  struct Case {
    int savedWins;
    bool rated, won, opens;
  };
  const Case cases[] = {
      {4, false, true, true},   {14, false, true, true},   {29, false, true, true}, {44, false, true, true},
      {5, false, false, false}, {15, false, false, false}, {0, false, true, false}, {9, false, true, false},
      {15, false, true, false}, {4, true, true, false},    {14, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.savedWins << " wins, rated " << c.rated << ", won " << c.won);
    // A fresh run for each case, since a player who has been offered the panel once is not offered
    // it again.
    TournamentRun run = RunFrom({.wins = c.savedWins, .rated = c.rated});
    run.progress->SetEndGameProgress(c.won ? 1 : 0, 0);
    EXPECT_EQ(TournamentRun::Shown(run.rateUs), c.opens);
  }
}

TEST(ProgressManager, TheRateUsPanelIsOfferedOnceInAPlayersLife) {
  TournamentRun run;
  std::vector<int> openedAt;
  // 31 wins go past the 15th and 30th, which would open the panel again if the first offer were
  // not remembered.
  for (int win = 1; win <= 31; ++win) {
    run.progress->SetEndGameProgress(1, 0);
    // Without this the saved win count would stand still and the fifth win would not be reached.
    run.progress->SaveProgress();
    if (TournamentRun::Shown(run.rateUs)) openedAt.push_back(win);
    // A panel left open would be counted again at the next win.
    run.menu->CloseRateUsPanel();
  }
  EXPECT_EQ(openedAt, std::vector<int>{5});
}

TEST(ProgressManager, TheRecordChangesOnlyWhenTheEndScreenIsLeftAndTheCoinsArePaidOnce) {
  TournamentRun run = RunFrom({.level = 2, .experience = 25, .difficultyPoints = 30});
  ProgressManager& p = *run.progress;
  // A copy, not a reference, so it still holds the old values after the save.
  const PlayerData before = run.data->playerData();
  const int coins = run.menu->CoinCount();

  // 25 + 16 = 41, less the 30 that level 2 asks for, leaves 11. The 16 points pay 320 coins, and
  // the win lifts the difficulty points from 30 to 40, which is level 3.
  p.SetEndGameProgress(1, 2);  // 16 points: level 3 with 11 experience
  EXPECT_EQ(run.data->playerData(), before) << "nothing is saved before the end screen is left";

  p.SaveProgress();
  const DataManager& d = *run.data;
  EXPECT_EQ(d.GetPlayerLevel(), 3);
  EXPECT_EQ(d.GetPlayerEXP(), 11);
  EXPECT_EQ(d.GetTotalEXPEarned(), before.totalExperienceEarned + 16);
  EXPECT_EQ(d.GetDifficultyEXP(), 40);
  EXPECT_EQ(d.GetDifficultyLevel(), 3);
  EXPECT_EQ(d.GetTotalKillCount(), before.killCount + 2);
  EXPECT_EQ(d.GetTotalWinCount(), before.winCount + 1);
  EXPECT_EQ(d.GetAttemptCount(), before.attemptCount + 1);
  EXPECT_EQ(d.GetCoinCount(), coins + 320);
  EXPECT_EQ(run.menu->CoinCount(), coins + 320);

  p.SaveProgress();  // a repeated Continue
  EXPECT_EQ(d.GetCoinCount(), coins + 320);
  EXPECT_EQ(run.menu->CoinCount(), coins + 320);
}

TEST(ProgressManager, LeavingTheEndScreenOfATournamentMatchIsOneWriteOfAllOfIt) {
  TournamentRun run;
  FaultyFileCalls calls;
  // Put in place after the run has started, so writes made while starting up are not counted.
  run.data->fileSystemCalls = &calls;
  const PlayerData before = run.data->playerData();
  run.PlayTournamentMatch(true, 3);
  EXPECT_EQ(calls.writesBegun, 1);
  // Reads the file back, so the check covers what is on disk and not just the record in memory.
  const auto saved = PlayerDataJson::Parse(run.folder.ReadFile("playerData.json")).record;
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, run.data->playerData());
  EXPECT_EQ(saved->attemptCount, before.attemptCount + 1);
  EXPECT_EQ(saved->tournamentData.current.round, before.tournamentData.current.round - 1);
}

// The expected shares are 4, 3 and 1 in 8, or 400, 300 and 100 of 800 draws. The margins are a
// little over four standard deviations, so a different seed should rarely fail while a wrong share
// would.
TEST(ProgressManager, TheMultiplierIsDrawnByItsShareOfTheArray) {
  TournamentRun run;
  std::map<int, int> drawn;
  constexpr int matches = 800;
  for (int i = 0; i < matches; ++i) {
    run.progress->SetEndGameProgress(0, 0);
    ++drawn[run.progress->currentRewardedMulti];
  }
  // Must come before the lookups below, because operator[] adds a missing key and would change the
  // size.
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_NEAR(drawn[2], matches / 2, 60);
  EXPECT_NEAR(drawn[3], matches * 3 / 8, 60);
  EXPECT_NEAR(drawn[5], matches / 8, 40);
}

TEST(ProgressManager, OddRecordValuesAreReplacedBySafeOnes) {
  struct Case {
    RecordStart start;
    int level, difficultyLevel, difficultyPoints;
  };
  const Case cases[] = {
      {{.level = -3, .difficultyLevel = 12, .difficultyPoints = 500}, 1, 7, 140},
      {{.level = 4, .difficultyLevel = -1, .difficultyPoints = -20}, 4, 1, 0},
      {{.level = INT_MAX}, PlayerData::maxLevel, 1, 0},  // its requirement would not fit in an int
  };
  for (const Case& c : cases) {
    // Made before the run, because the warning is logged while the run starts and reads the
    // record.
    LogCapture log;
    TournamentRun run = RunFrom(c.start);
    EXPECT_EQ(run.progress->playerLevel, c.level);
    EXPECT_EQ(run.progress->nextLevelEXPReq, c.level * 10 + 10);
    EXPECT_EQ(run.progress->difficultyLevel, c.difficultyLevel);
    EXPECT_EQ(run.progress->difficultyEXP, c.difficultyPoints);
    EXPECT_TRUE(std::ranges::any_of(log.lines(), [](const LogLine& line) {
      return line.level == LogLevel::Warn && line.tag == "Progress";
    })) << "an odd value is logged";
  }
  // A loss without kills gives 1 experience, hence 20 coins. Counted at 3 a kill, -4 would have
  // taken 12 points away.
  TournamentRun run;
  run.progress->SetEndGameProgress(0, -4);  // a negative kill count takes nothing away
  EXPECT_EQ(run.progress->coinEarnedInGame, 20);
}

}  // namespace
}  // namespace whirl
