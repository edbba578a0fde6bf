// The plain setters of the record: each stores its value and saves.
#include "data/DataManager.h"
#include "data/DisplayName.h"
#include "platform/log/Log.h"

namespace whirl {

// Writes single values into the in-memory record through Store, which assigns the field and then
// calls Save, so changing three fields costs three saves of the whole record. Numbers are taken as
// given, negative ones included; range checks are up to the caller. Two setters put a condition
// before Store: the level must differ and the display name must pass its rule.
void DataManager::SetTutorialComplete(bool value) { Store(playerData_.isTutorialCompleted, value); }
void DataManager::SetAttemptCount(int value) { Store(playerData_.attemptCount, value); }
void DataManager::SetRowPassCount(int value) { Store(playerData_.ringPassCount, value); }
void DataManager::SetSmashedRingCount(int value) { Store(playerData_.smashedRingCount, value); }
void DataManager::SetHighScore(int value) { Store(playerData_.highScore, value); }
void DataManager::SetGameOverCount(int value) { Store(playerData_.gameOverCount, value); }
// Assigning to the string field copies the characters, so the caller's buffer may go away after
// the call.
void DataManager::SetSegmantation(std::string_view value) { Store(playerData_.segmantation, value); }
void DataManager::SetGold(int value) { Store(playerData_.gold, value); }
void DataManager::SetCoinCount(int value) { Store(playerData_.coin, value); }
void DataManager::SetMuteSFX(bool value) { Store(playerData_.muteSFX, value); }
void DataManager::SetVibrateOn(bool value) { Store(playerData_.vibrateOn, value); }
void DataManager::SetDayMode(bool value) { Store(playerData_.dayModeOn, value); }
void DataManager::SetVersion(std::string_view value) { Store(playerData_.version, value); }
void DataManager::SetStage(int value) { Store(playerData_.stage, value); }
void DataManager::SetColorIndex(int value) { Store(playerData_.colorIndex, value); }
void DataManager::SetPlayerEXP(int value) { Store(playerData_.experience, value); }
void DataManager::SetTotalEXPEarned(int value) { Store(playerData_.totalExperienceEarned, value); }
void DataManager::SetDifficultyLevel(int value) { Store(playerData_.difficultyLevel, value); }
void DataManager::SetDifficultyEXP(int value) { Store(playerData_.difficultyEXP, value); }
// The index is not checked against the catalogue here; SetOpenCount corrects one outside it at a
// later start.
void DataManager::SetSkinID(int value) { Store(playerData_.skinID, value); }
void DataManager::SetTotalKillCount(int value) { Store(playerData_.killCount, value); }
void DataManager::SetTotalWinCount(int value) { Store(playerData_.winCount, value); }
void DataManager::SetIsRated(bool value) { Store(playerData_.rated, value); }

// An equal level returns without a save, so such a call does not retry an earlier save that
// failed.
void DataManager::SetPlayerLevel(int value) {
  // The end of a match calls this every time; an unchanged level costs no write.
  if (value != playerData_.level) Store(playerData_.level, value);
}

bool DataManager::SetDisplayName(std::string_view value) {
  if (!DisplayName::IsAcceptable(value)) {
    // The refused text itself is not logged: it may hold exactly what the rule keeps out.
    Log::Warn("Data", "Display name refused ({} bytes): it breaks the name rule", value.size());
    return false;
  }
  // True means the name is in the record; whether it reached the disk is told by lastSaveOk.
  Store(playerData_.displayName, value);
  return true;
}

}  // namespace whirl
