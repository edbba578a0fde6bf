// Turns the result of a match into experience, player levels, the opponents' hidden difficulty
// level and coins, shows them through the menus, and writes them to the player record (and the
// round result to the tournament) when the player leaves the end screen.
#pragma once

#include <array>
#include <vector>

#include "common/IManager.h"
#include "common/Singleton.h"
#include "progression/ProgressVariables.h"

namespace whirl {

class ProgressManager : public Singleton<ProgressManager>, public IManager {
 public:
  /// Boot, after the record is loaded: builds the difficulty thresholds, then SetProgress.
  void Init() override;
  /// Loads the manager's numbers from the record and shows the rank. Needs the DataManager.
  void SetProgress();
  /// Evaluates one match: `matchWin` is 1 for a won match and 0 for a lost one (any other
  /// non-zero value counts as won); `killCount` is the player's kills in it (a negative count is
  /// logged and taken as 0). Nothing reaches the record until SaveProgress.
  void SetEndGameProgress(int matchWin, int killCount);
  /// Writes the progress to the record, credits the match's coins, sets the next match's opponent
  /// mix and hands a tournament match's result on, all in one save. The coins and the round
  /// result go in once per evaluated match, however often this is called.
  void SaveProgress();

  /// Result of the last evaluated match.
  bool win = false;
  /// Whether the player may still be revived in this match.
  bool canReviveInGame = false;
  /// Coins of the last evaluated match.
  int coinEarnedInGame = 0;
  /// Multiplier drawn for the last evaluated match, shown on the end screen.
  int currentRewardedMulti = 0;
  /// Multipliers to draw from, uniformly.
  std::array<int, 8> rewardedMultiArray{2, 2, 2, 2, 3, 3, 3, 5};
  /// 1 to PlayerData::maxLevel.
  int playerLevel = 1;
  /// Experience inside the current level.
  int playerEXP = 0;
  int totalEXPEarned = 0;
  /// Experience needed for level 1 to 2 (the formula gives the same; not read).
  int baseEXPReq = 20;
  /// Experience needed to leave the current level: level × 10 + 10.
  int nextLevelEXPReq = 20;
  /// Experience per win, per loss, per kill.
  ProgressVariables progressVariables{10, 1, 3};
  int totalKillCount = 0;
  int totalWinCount = 0;
  /// Matches evaluated in total.
  int totalAttemptCount = 0;
  /// The opponents' difficulty level, 1 to maxDifficultyLevel.
  int difficultyLevel = 1;
  int maxDifficultyLevel = 7;
  /// Difficulty points, 0 to the last threshold.
  int difficultyEXP = 0;
  /// Difficulty points per level.
  int baseDifficultyEXP = 20;
  /// baseDifficultyEXP × 1 ... × maxDifficultyLevel, filled by Init.
  std::vector<int> difficultyThreshold;
  /// Difficulty points per win and per loss; the kill value is not read.
  ProgressVariables difficultyVariables{10, -5, 3};

 private:
  /// The most difficulty points there can be: the last threshold.
  int MaxDifficultyEXP() const;
  /// The level the difficulty points stand for.
  int DifficultyLevelOf(int points) const;
  /// A tournament match's result to the tournament, heard as a round won or lost.
  void HandTournamentResult();

  /// A match was evaluated and its coins and round result are not saved yet.
  bool unsaved_ = false;
};

}  // namespace whirl
