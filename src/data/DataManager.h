// The manager that owns the player record and its save file "playerData.json" in the per-user
// data folder. It loads the record when it wakes (the saved record, else its backup, else the
// shipped copy), runs the start-of-run bookkeeping, and offers one getter and one setter per
// field. Every setter saves the whole record, written crash-safely: on disk before it returns or,
// with saves behind (the running game), handed to a writer thread at once; in a SaveBatch, when
// the batch ends. One run at a time writes a data folder: a second copy on the same folder, or a
// run that cannot take the folder's lock, runs from memory.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <date/date.h>

#include "common/IManager.h"
#include "common/Singleton.h"
#include "data/PlayerData.h"
#include "data/PlayerDataJson.h"
#include "data/RecordWriter.h"
#include "data/TournamentDataChange.h"
#include "platform/files/FileLock.h"
#include "platform/files/FileSystemCalls.h"
#include "platform/files/TextFile.h"

namespace whirl {

class SkinCatalogue;

class DataManager : public Singleton<DataManager>, public IManager {
 public:
  /// The save file's name, in the data folder and among the shipped assets.
  static constexpr const char* originName = "playerData.json";
  /// Appended to the save file's path for the copy of the last record that loaded.
  static constexpr const char* backupSuffix = ".bak";
  /// The file in the data folder whose lock the run that writes the record holds.
  static constexpr const char* lockName = "playerData.lock";

  /// Does nothing: the load starts when the manager wakes.
  void Init() override {}

  // ---- life cycle and persistence -----------------------------------------------------------

  /// True once the record is in memory; it stays true for the rest of the run.
  bool GetIsDone() const { return isReady_; }
  /// The record, readable once GetIsDone() is true. Change it only through the setters.
  const PlayerData& playerData() const { return playerData_; }

  /// Saves the record now.
  void SaveData();
  /// Runs the load again, replacing the record in memory.
  void LoadGameData();
  /// Writes `record` to `path` crash-safely before it returns: on any failure the file keeps its
  /// previous bytes (or, when only the folder sync failed, the complete new ones), one line is
  /// logged and false is returned; the next save writes the whole record again. With saves behind
  /// it queues the record for the writer and returns true; Update reports how the write went.
  /// While this run does not own the data folder nothing is written and false is returned.
  bool SaveDataAsync(const std::filesystem::path& path, const PlayerData& record);
  /// The load as a routine: fills the record, sets GetIsDone(), then waits one frame.
  Routine LoadGameDataAsync();

  /// A save file's contents as read and checked by GetPersistendData.
  struct FileRead {
    /// The checked contents; `parse.record` is empty when the file is missing or refused.
    PlayerDataParse parse;
    /// The bytes read.
    std::string text;
    /// Why there is no record ("larger than 256 KiB", "not valid JSON at byte 3").
    std::string problem;
    /// The bytes could not be read at all (no permission, no descriptor left, a disk error), so
    /// nothing is known about them: the file may well hold a good record.
    bool readFailed = false;
  };
  /// Reads and checks the save file at `path`; a file over PlayerDataJson::maxBytes is refused
  /// unread.
  FileRead GetPersistendData(const std::filesystem::path& path) const;
  /// Copies the shipped record into the data folder and loads it from there.
  void GetDataForAndroid();

  /// Data folder + "/" + originName; set by the load.
  const std::string& filePath() const { return filePath_; }
  /// The shipped copy's path; set by the load.
  const std::string& sourcePath() const { return sourcePath_; }
  /// The text of the shipped copy as last read; empty until it is read.
  const std::string& result() const { return result_; }
  /// Whether the last save reached the disk (with saves behind: the last one written so far).
  bool lastSaveOk() const { return lastSaveOk_; }
  /// Saves of this manager's life that did not reach the disk: those that failed (each logged),
  /// those refused while a record that would not load is in the way, and all of them while this
  /// run does not hold the folder's lock. With saves behind, as far as they are written and
  /// reported.
  int failedSaves() const { return failedSaves_; }
  /// Saves behind the game: each save hands a copy of the record to a writer thread, which wakes
  /// and writes it at once, and returns, so that no frame waits for the disk. A save made inside
  /// a fixed step wakes the writer in the first frame without one, at most 0.1 s of steps later:
  /// the wake-up would cost the step more than its physics. Off by default (a save is on disk
  /// when it returns); the running game turns it on. Turning it off flushes.
  void SetSavesBehind(bool on);
  /// Waits until every save asked for is written, and reports its outcome as a save would.
  void FlushSaves();
  /// Holds back the saves of the setters called while it lives and saves the record once as it
  /// ends, if any of them saved: an operation that calls several setters (the end of a match's
  /// progress) is one write, the whole of it or none of it on disk. Batches nest; the outermost
  /// saves.
  class SaveBatch {
   public:
    explicit SaveBatch(DataManager& data) : data_(data) { ++data_.batchDepth_; }
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    DataManager& data_;
  };
  /// False when this run does not hold the data folder's lock, because another copy of the game
  /// holds it or because it cannot be taken at all (a folder or a link in its place, a file of
  /// another user): this run then loads the record, keeps every change in memory and writes,
  /// moves and removes nothing in the folder.
  bool ownsDataFolder() const { return !withoutLock_; }

  // ---- start-of-run bookkeeping (called by the boot sequence) -------------------------------

  /// First start of an install: counts the start, unlocks and equips the default skin, sets
  /// firstOpen. Needs `spinnerMarketList`.
  void SetFirstOpen();
  /// Every later start: counts the start and makes sure the equipped skin is in the catalogue and
  /// unlocked, else equips the most recently unlocked one (or the default). Needs
  /// `spinnerMarketList`.
  void SetOpenCount();
  /// The day change, with the local date-time of this start as DateTimeText (empty: now). The
  /// first start on or after `nextDay` raises `newDayBegan` and moves `nextDay` to the following
  /// midnight. A `nextDay` more than a day ahead of this start (a clock once set ahead) is moved
  /// back to the next midnight, without a new day (logged).
  void SetLastPlayedTime(std::string_view time);
  /// Sets `nextDay` to the local midnight after `time` (empty or unreadable: now) and saves.
  void CheckLastPlayedTime(std::string_view time);

  // ---- fields -------------------------------------------------------------------------------

  bool GetFirstOpen() const { return playerData_.firstOpen; }
  int GetOpenCount() const { return playerData_.openCount; }
  bool GetTutorialComplete() const { return playerData_.isTutorialCompleted; }
  void SetTutorialComplete(bool value);
  int GetAttemptCount() const { return playerData_.attemptCount; }
  void SetAttemptCount(int value);
  int GetRingPassCount() const { return playerData_.ringPassCount; }
  void SetRowPassCount(int value);
  int GetSmashedRingCount() const { return playerData_.smashedRingCount; }
  void SetSmashedRingCount(int value);
  int GetHighScore() const { return playerData_.highScore; }
  void SetHighScore(int value);
  int GetGameOverCount() const { return playerData_.gameOverCount; }
  void SetGameOverCount(int value);
  const std::string& GetSegmantation() const { return playerData_.segmantation; }
  void SetSegmantation(std::string_view value);
  int GetGold() const { return playerData_.gold; }
  void SetGold(int value);
  int GetCoinCount() const { return playerData_.coin; }
  void SetCoinCount(int value);
  bool GetMuteSFX() const { return playerData_.muteSFX; }
  void SetMuteSFX(bool value);
  bool GetVibrateOn() const { return playerData_.vibrateOn; }
  void SetVibrateOn(bool value);
  bool GetDayMode() const { return playerData_.dayModeOn; }
  void SetDayMode(bool value);
  const std::string& GetVersion() const { return playerData_.version; }
  void SetVersion(std::string_view value);
  int GetStage() const { return playerData_.stage; }
  void SetStage(int value);
  int GetColorIndex() const { return playerData_.colorIndex; }
  void SetColorIndex(int value);
  const std::string& GetDisplayName() const { return playerData_.displayName; }
  /// Stores a name that follows the DisplayName rule and returns true; any other name is logged
  /// and refused (nothing changes, nothing is written).
  bool SetDisplayName(std::string_view value);
  int GetPlayerLevel() const { return playerData_.level; }
  /// Stores and saves only when `value` differs from the stored level.
  void SetPlayerLevel(int value);
  int GetPlayerEXP() const { return playerData_.experience; }
  void SetPlayerEXP(int value);
  int GetTotalEXPEarned() const { return playerData_.totalExperienceEarned; }
  void SetTotalEXPEarned(int value);
  int GetDifficultyLevel() const { return playerData_.difficultyLevel; }
  void SetDifficultyLevel(int value);
  int GetDifficultyEXP() const { return playerData_.difficultyEXP; }
  void SetDifficultyEXP(int value);
  int GetSkinID() const { return playerData_.skinID; }
  void SetSkinID(int value);
  int GetTotalKillCount() const { return playerData_.killCount; }
  void SetTotalKillCount(int value);
  int GetTotalWinCount() const { return playerData_.winCount; }
  void SetTotalWinCount(int value);
  bool IsRated() const { return playerData_.rated; }
  void SetIsRated(bool value);
  const std::string& GetLastPlayedTime() const { return playerData_.lastPlayedTime; }

  // ---- tournament records -------------------------------------------------------------------

  const TournamentData& GetTournamentData() const { return playerData_.tournamentData; }
  const CurrentTournamentData& GetCurrentTournamentData() const { return playerData_.tournamentData.current; }
  /// The current tournament's end; nothing while none is stored.
  std::optional<date::sys_seconds> GetCurrentTournamentEndTime() const;
  /// Replaces each given field and saves.
  void SetTournamentData(const TournamentDataChange& change);
  /// Replaces the current tournament and saves.
  void SetCurrentTournamentData(const CurrentTournamentData& current);
  /// The tournament window at boot, both arguments UTC DateTimeText: `utc` is today's 09:00. A
  /// start and end are taken only when the record holds none (start = `utc` - 1 day, end =
  /// `utc`); when `now` is at or past the stored end, a new tournament begins. Unreadable
  /// arguments are logged and change nothing.
  void SetCurrentTournamentStartAndEndTime(std::string_view now, std::string_view utc);
  /// A new tournament from `now` (UTC DateTimeText, stored as given) to one day after `end`:
  /// first round, nothing played, second chance available; the statistics are kept. Saves.
  void CreateNewTournamentData(std::string_view now, date::sys_seconds end);

  // ---- unlocked skins -----------------------------------------------------------------------

  /// Appends `id` and saves, unless the list holds it already (then nothing is written).
  void AddUnlockedSpinnerIdToList(std::string_view id);
  /// The list itself, oldest unlock first.
  const std::vector<std::string>& GetAllUnlockedSpinners() const { return playerData_.unlockedSpinnersIDs; }
  void SetAllUnlockedSpinners(std::vector<std::string> list);
  /// The id at `index`; an index outside the list is logged and gives an empty text.
  std::string GetUnlockedSpinnerAtIndex(int index) const;
  /// Removes the id at `index` and saves; an index outside the list is logged and ignored.
  void RemoveUnlockedSpinnerAtIndex(int index);
  /// Removes the first `id` (if any) and saves.
  void DeleteUnlockedSpinnerFromList(std::string_view id);

  // ---- per-skin entries ---------------------------------------------------------------------

  /// Appends an entry (own 0, locked, unused) when none has `storeID`; saves either way.
  void SetSpinnerSKUData(std::string_view storeID);
  /// Sets the entry's progress and locked flag and saves; a missing entry is logged and ignored.
  void SetSpinnerSKUDataRealTime(std::string_view storeID, int value, bool locked);
  /// Sets the entry's progress and saves; does nothing when there is no entry.
  void SetSpinnerSKUOwnData(std::string_view storeID, int value);
  /// The entry's progress; 0 when there is no entry.
  int GetSpinnerSKUData(std::string_view storeID) const;
  /// The entry's locked flag; true when there is no entry.
  bool GetSpinnerSKULockedData(std::string_view storeID) const;
  /// Marks the entry used and saves; does nothing when there is no entry or it is used already.
  void SetSpinnerSKUIsUsed(std::string_view storeID, bool used);
  /// The entry's used flag; false when there is no entry.
  bool GetSpinnerSKUIsUsed(std::string_view storeID) const;

  // ---- set by whoever builds the scene, and by tests ----------------------------------------

  /// The skin catalogue, for the default skin's index and the checks at start. Not owned; must
  /// outlive the manager. Without it the catalogue counts as empty (logged).
  const SkinCatalogue* spinnerMarketList = nullptr;
  /// The file calls the load's reads, the saves and the moves aside go through; tests put in one
  /// that fails on purpose (before the manager wakes, for the load). Not owned.
  FileSystemCalls* fileSystemCalls = &FileSystemCalls::System();
  /// Raised by the day change when this start began a new day; the menu shows the daily bonus
  /// and clears it.
  bool newDayBegan = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadRecord();
  void Use(const FileRead& read);
  /// Moves a file whose contents were refused out of the way. False when the file is still in its
  /// place (it could not be read, or not be moved), so that it must not be written this run.
  bool KeepAside(const std::filesystem::path& path, const FileRead& read);
  /// Writes a copy of loaded bytes (the backup, or the record restored from it).
  void WriteCopy(const std::filesystem::path& path, std::string_view text);
  /// Takes the data folder's lock unless this manager holds it already; logs when it cannot.
  void TakeLock(const std::filesystem::path& folder);
  void Save();
  template <class T, class U>
  void Store(T& field, U&& value);

  int CatalogueSize() const;
  /// Index of the default skin; 0 when the catalogue lacks it (logged).
  int DefaultSkinIndex() const;
  SpinnerData* FindEntry(std::string_view storeID);
  const SpinnerData* FindEntry(std::string_view storeID) const;
  bool IsUnlocked(std::string_view id) const;

  PlayerData playerData_;
  std::string filePath_;
  std::string sourcePath_;
  std::string result_;
  bool isReady_ = false;
  bool lastSaveOk_ = true;
  int failedSaves_ = 0;
  /// A record that would not load is still in its place: saving would destroy it.
  bool recordBlocked_ = false;
  /// The same for the backup.
  bool backupBlocked_ = false;
  /// Reports a write the writer finished (a failure is logged here, on the game's thread).
  void Report(const AtomicWriteResult& written);
  /// Held from the first load to the manager's end, so that one run at a time writes the folder.
  FileLock lock_;
  std::unique_ptr<RecordWriter> writer_;  // with saves behind
  /// The fixed step whose save the writer has not been woken for yet, and the step count that the
  /// last Update saw (a frame that ran none is the moment to wake it).
  std::optional<std::int64_t> wakeAfterTick_;
  std::int64_t lastUpdateTick_ = 0;
  /// This run does not hold the lock: nothing in the folder is touched.
  bool withoutLock_ = false;
  /// SaveBatch scopes alive, and whether a setter saved inside them.
  int batchDepth_ = 0;
  bool batchSaved_ = false;
};

template <class T, class U>
void DataManager::Store(T& field, U&& value) {
  field = std::forward<U>(value);
  Save();
}

}  // namespace whirl
