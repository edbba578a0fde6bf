#include "progression/ProgressManager.h"

#include <algorithm>
#include <utility>

#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "common/SaturatingAdd.h"
#include "data/DataManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "progression/SettingsManager.h"
#include "tournament/TournamentManager.h"

namespace whirl {

namespace {

constexpr const char* tag = "Progress";

constexpr int NextLevelRequirement(int level) { return level * 10 + 10; }
static_assert(NextLevelRequirement(PlayerData::maxLevel) > 0,
              "the highest level's requirement fits in an int");

}  // namespace

void ProgressManager::Init() {
  // Cleared first so that a second start does not double the list.
  difficultyThreshold.clear();
  // With 20 points per level and 7 levels this gives 20, 40 and so on up to 140. It runs before
  // SetProgress, which clamps the loaded points to the last entry.
  for (int i = 1; i <= maxDifficultyLevel; ++i) difficultyThreshold.push_back(baseDifficultyEXP * i);
  SetProgress();
}

void ProgressManager::SetProgress() {
  const DataManager* data = DataManager::Instance;
  if (!data) {
    Log::Warn(tag, "No player record: progress starts from nothing");
    return;
  }
  GameScreens* menu = GameScreens::current;

  playerLevel = data->GetPlayerLevel();
  if (playerLevel < 1 || playerLevel > PlayerData::maxLevel) {
    if (playerLevel != 0) Log::Warn(tag, "Player level {} in the record, using the nearest", playerLevel);
    playerLevel = std::clamp(playerLevel, 1, PlayerData::maxLevel);
  }
  if (menu) menu->SetRankText(static_cast<float>(playerLevel));
  playerEXP = data->GetPlayerEXP();
  totalEXPEarned = data->GetTotalEXPEarned();
  progressVariables = ProgressVariables(10, 1, 3);
  nextLevelEXPReq = NextLevelRequirement(playerLevel);
  if (menu) menu->SetRankFiller(static_cast<float>(playerEXP), static_cast<float>(nextLevelEXPReq));

  difficultyLevel = data->GetDifficultyLevel();
  if (difficultyLevel < 1 || difficultyLevel > maxDifficultyLevel) {
    if (difficultyLevel != 0)
      Log::Warn(tag, "Difficulty level {} in the record, using the nearest", difficultyLevel);
    difficultyLevel = std::clamp(difficultyLevel, 1, maxDifficultyLevel);
  }
  difficultyEXP = data->GetDifficultyEXP();
  if (difficultyEXP < 0 || difficultyEXP > MaxDifficultyEXP()) {
    Log::Warn(tag, "Difficulty points {} in the record, using the nearest", difficultyEXP);
    difficultyEXP = std::clamp(difficultyEXP, 0, MaxDifficultyEXP());
  }
  difficultyVariables = ProgressVariables(10, -5, 3);

  totalKillCount = data->GetTotalKillCount();
  totalWinCount = data->GetTotalWinCount();
  totalAttemptCount = data->GetAttemptCount();
}

void ProgressManager::SetEndGameProgress(int matchWin, int killCount) {
  const bool won = matchWin != 0;
  if (killCount < 0) {
    Log::Warn(tag, "Kill count {} at the end of a match, using 0", killCount);
    killCount = 0;
  }
  GameScreens* menu = GameScreens::current;

  const int points =
      (won ? progressVariables.win : progressVariables.lose) + killCount * progressVariables.kill;
  coinEarnedInGame = points * 20;
  currentRewardedMulti = rewardedMultiArray[static_cast<std::size_t>(
      Device::Of(scene()).random.Index(static_cast<int>(rewardedMultiArray.size())))];
  if (menu) menu->ChangeEndGameCoinEarnedTexts(coinEarnedInGame, currentRewardedMulti);

  win = won;
  playerEXP = SaturatingAdd(playerEXP, points);
  totalEXPEarned = SaturatingAdd(totalEXPEarned, points);

  difficultyEXP += won ? difficultyVariables.win : difficultyVariables.lose;
  difficultyEXP = std::min(std::max(difficultyEXP, 0), MaxDifficultyEXP());

  // At most one level per match; what lies beyond the next requirement stays as experience (and,
  // at the highest level, all of it does).
  if (playerEXP < nextLevelEXPReq || playerLevel >= PlayerData::maxLevel) {
    if (menu) menu->ShowLevelUpAtMenu(false);
  } else {
    playerLevel += 1;
    if (menu) {
      menu->SetRankText(static_cast<float>(playerLevel));
      menu->ShowLevelUpAtMenu(true);
    }
    playerEXP -= nextLevelEXPReq;
    nextLevelEXPReq = NextLevelRequirement(playerLevel);
  }
  if (menu) menu->SetRankFiller(static_cast<float>(playerEXP), static_cast<float>(nextLevelEXPReq));

  totalKillCount = SaturatingAdd(totalKillCount, killCount);
  totalWinCount = SaturatingAdd(totalWinCount, won ? 1 : 0);
  totalAttemptCount = SaturatingAdd(totalAttemptCount, 1);

  // Offered on the 5th win and every 15th, counted by this match and not yet saved.
  if (const DataManager* data = DataManager::Instance) {
    const bool milestone = totalWinCount == 5 || (totalWinCount > 0 && totalWinCount % 15 == 0);
    if (won && !data->IsRated() && totalWinCount != data->GetTotalWinCount() && milestone && menu)
      menu->OpenRateUsPanel();
  }

  difficultyLevel = DifficultyLevelOf(difficultyEXP);
  unsaved_ = true;
}

void ProgressManager::SaveProgress() {
  DataManager* data = DataManager::Instance;
  if (!data) {
    Log::Warn(tag, "No player record: progress not saved");
    return;
  }
  // The whole match in one write: a kill or a failed disk never keeps the wins without the coins.
  DataManager::SaveBatch batch(*data);
  data->SetPlayerEXP(playerEXP);
  data->SetPlayerLevel(playerLevel);
  data->SetTotalEXPEarned(totalEXPEarned);
  data->SetDifficultyLevel(difficultyLevel);
  data->SetDifficultyEXP(difficultyEXP);
  data->SetTotalKillCount(totalKillCount);
  data->SetTotalWinCount(totalWinCount);
  data->SetAttemptCount(totalAttemptCount);

  // A second call for the same match (a repeated Continue) must not pay the coins or move the
  // tournament on again.
  const bool fresh = std::exchange(unsaved_, false);
  if (fresh) {
    GameScreens* menu = GameScreens::current;
    const int coins = SaturatingAdd(menu ? menu->CoinCount() : data->GetCoinCount(), coinEarnedInGame);
    if (menu) menu->CoinCount(coins);
    data->SetCoinCount(coins);
  }

  if (SettingsManager* settings = SettingsManager::Instance)
    settings->SetCurrentDifficultyLevelSettings(difficultyLevel);

  if (fresh) HandTournamentResult();
}

void ProgressManager::HandTournamentResult() {
  TournamentManager* tournament = TournamentManager::Instance;
  if (!tournament || !tournament->isTournamentMatch) return;
  DataManager& data = *DataManager::Instance;
  if (win) {
    // The tournament's `current` is this same record entry; read here, it is right even before
    // the tournament's first Init.
    const int round = data.GetCurrentTournamentData().round;
    TournamentDataChange change;
    change.currentRound = std::clamp(round - 1, 0, 4);
    change.currentEnded = round == 0;
    data.SetTournamentData(change);
  } else {
    data.SetTournamentData({.currentPlayed = true});
  }
  tournament->Init();
  // Heard as the tournament screen comes back with the round marked.
  GameSounds::Hear(win ? Sound::roundWon : Sound::roundLost);
}

int ProgressManager::MaxDifficultyEXP() const {
  // With no thresholds built yet, the product gives the same ceiling, 20 * 7 = 140.
  return difficultyThreshold.empty() ? baseDifficultyEXP * maxDifficultyLevel : difficultyThreshold.back();
}

int ProgressManager::DifficultyLevelOf(int points) const {
  // From the top threshold down: the first one reached names the level.
  if (difficultyThreshold.empty())
    return std::clamp(points / std::max(1, baseDifficultyEXP) + 1, 1, maxDifficultyLevel);
  const int count = static_cast<int>(difficultyThreshold.size());
  for (int k = count; k >= 0; --k) {
    // Each level begins one step below its own threshold. 45 points miss k = 3 (80 - 20 = 60) but
    // reach k = 2 (60 - 20 = 40), which gives level 3. The extra k = count stands for the full
    // 140, where k + 1 = 8 is cut back to 7.
    const int threshold = k == count ? MaxDifficultyEXP()
                                     : difficultyThreshold[static_cast<std::size_t>(k)] - baseDifficultyEXP;
    if (points >= threshold) return std::min(std::max(1, k + 1), maxDifficultyLevel);
  }
  return 1;
}

}  // namespace whirl
