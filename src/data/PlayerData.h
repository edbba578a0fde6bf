// The persistent player record. The fields are in the order of the save file's keys; a key the
// file lacks leaves its field at the default below. The game never builds one for a new install:
// that record is the shipped copy of the save file.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "data/SpinnerData.h"
#include "data/TournamentData.h"

namespace whirl {

struct PlayerData {
  /// The highest level kept: the experience a level needs, level × 10 + 10, must fit in an int.
  static constexpr int maxLevel = (INT_MAX - 10) / 10;

  /// False in a new install; set by the first start.
  bool firstOpen = false;
  bool isTutorialCompleted = false;
  /// Starts handled.
  int openCount = 0;
  /// Matches played in total.
  int attemptCount = 0;
  int ringPassCount = 0;
  int smashedRingCount = 0;
  int highScore = 0;
  int gameOverCount = 0;
  std::string segmantation;
  /// Crowns won: one per match won.
  int gold = 0;
  /// Coin balance.
  int coin = 0;
  bool muteSFX = false;
  bool vibrateOn = false;
  bool dayModeOn = false;
  /// Application version written at every start.
  std::string version;
  int stage = 0;
  /// Index of the player's colour in the colour palette.
  int colorIndex = 0;
  std::string displayName;
  /// 0 is read as 1; at most maxLevel.
  int level = 0;
  /// Experience inside the current level.
  int experience = 0;
  int totalExperienceEarned = 0;
  /// Opponents' difficulty level; 0 is read as 1.
  int difficultyLevel = 0;
  /// Progress inside the difficulty level.
  int difficultyEXP = 0;
  /// Catalogue index of the equipped skin.
  int skinID = 0;
  int killCount = 0;
  int winCount = 0;
  /// The rate-us panel has been shown.
  bool rated = false;
  /// One entry per skin of the catalogue.
  std::vector<SpinnerData> spinnerDatas;
  /// Store ids in the order they were unlocked; the last is the most recent.
  std::vector<std::string> unlockedSpinnersIDs;
  /// Local date-time (DateTimeText) of the last start that began a new day.
  std::string lastPlayedTime;
  /// Local midnight (DateTimeText) at which the next day begins.
  std::string nextDay;
  TournamentData tournamentData;

  bool operator==(const PlayerData&) const = default;
};

}  // namespace whirl
