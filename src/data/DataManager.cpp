#include "data/DataManager.h"

#include <system_error>
#include <utility>

#include "data/CorruptFileKeeper.h"
#include "data/DisplayName.h"
#include "platform/device/Device.h"
#include "platform/files/AssetPath.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

namespace fs = std::filesystem;

constexpr const char* tag = "Data";
// The most fixed steps a save made in one waits for its writer's wake-up: 0.1 s.
constexpr std::int64_t wakeWithinSteps = 5;

/// Anything in the file's place counts, a broken link included: it is never written over unseen.
/// A path too long for the system to name holds nothing.
bool Exists(const fs::path& path) {
  std::error_code code;
  const fs::file_type type = fs::symlink_status(path, code).type();
  return type != fs::file_type::not_found && code != std::errc::filename_too_long;
}

/// What the game runs on when even the shipped record will not load.
PlayerData BuiltInRecord() {
  PlayerData record;
  record.displayName = DisplayName::fallback;
  record.level = 1;
  record.difficultyLevel = 1;
  return record;
}

}  // namespace

void DataManager::Awake() {
  Singleton<DataManager>::Awake();
  if (Instance != this) return;  // a second manager, already on its way out
  StartRoutine(LoadGameDataAsync());
}

void DataManager::Update() {
  if (!writer_) return;
  const std::int64_t tick = scene().time().tick();
  if (wakeAfterTick_ && (tick == lastUpdateTick_ || tick - *wakeAfterTick_ >= wakeWithinSteps)) {
    writer_->Wake();
    wakeAfterTick_.reset();
  }
  lastUpdateTick_ = tick;
  if (const std::optional<AtomicWriteResult> written = writer_->TakeLatest()) Report(*written);
}

void DataManager::OnDestroy() {
  SetSavesBehind(false);  // the last saves reach the disk before the game goes
  Singleton<DataManager>::OnDestroy();
}

void DataManager::SetSavesBehind(bool on) {
  if (on && !writer_) writer_ = std::make_unique<RecordWriter>();
  if (!on && writer_) {
    FlushSaves();
    writer_.reset();
  }
}

void DataManager::FlushSaves() {
  if (!writer_) return;
  writer_->Flush();
  wakeAfterTick_.reset();
  if (const std::optional<AtomicWriteResult> written = writer_->TakeLatest()) Report(*written);
}

void DataManager::Report(const AtomicWriteResult& written) {
  lastSaveOk_ = written.ok();
  if (lastSaveOk_) return;
  ++failedSaves_;
  Log::Error(tag, "Record not saved ({}); the next change saves it again", written.error);
}

Routine DataManager::LoadGameDataAsync() {
  LoadRecord();
  isReady_ = true;
  co_await NextFrame();
}

void DataManager::LoadGameData() { StartRoutine(LoadGameDataAsync()); }

void DataManager::LoadRecord() {
  const Device& device = Device::Of(scene());
  filePath_ = device.paths.dataDir().string() + "/" + originName;
  if (const auto source = AssetPath::Join(device.paths.assetsDir(), originName)) {
    sourcePath_ = source->string();
  } else {
    Log::Error(tag, "The shipped record has no path inside {}",
               Log::Quoted(device.paths.assetsDir().string()));
    sourcePath_.clear();  // reads as missing, so the game starts on built-in values
  }
  const fs::path record = filePath_;
  const fs::path backup = filePath_ + backupSuffix;
  recordBlocked_ = backupBlocked_ = false;
  TakeLock(device.paths.dataDir());
  if (withoutLock_) {
    // Another copy's temporaries may be writes under way, and its record is its own to keep or
    // move aside; a lock that failed may hide such a copy.
    recordBlocked_ = backupBlocked_ = true;
  } else {
    // The device's two stores are written the same way, so a kill leaves their temporaries too.
    const int leftovers = AtomicFile::RemoveLeftovers(record) + AtomicFile::RemoveLeftovers(backup) +
                          device.preferences.RemoveLeftovers() + device.settings.RemoveLeftovers();
    if (leftovers > 0)
      Log::Info(tag, "Removed {} temporary file(s) left by a save that was cut off", leftovers);
  }

  if (Exists(record)) {
    Log::Info(tag, "File Exists");
    const FileRead read = GetPersistendData(record);
    if (read.parse.record) {
      Use(read);
      WriteCopy(backup, read.text);
      return;
    }
    recordBlocked_ = !KeepAside(record, read);
  } else {
    Log::Info(tag, "File is not Exist");
  }

  if (Exists(backup)) {
    const FileRead read = GetPersistendData(backup);
    if (read.parse.record) {
      Use(read);
      Log::Warn(tag, "Record loaded from its backup");
      if (!recordBlocked_) WriteCopy(record, read.text);
      return;
    }
    backupBlocked_ = !KeepAside(backup, read);
  }
  GetDataForAndroid();
}

void DataManager::TakeLock(const fs::path& folder) {
  if (lock_.held()) return;  // a load again in the same run
  // A path with no room left for the record's files (the backup's temporaries have the longest
  // names) holds neither them nor the lock: say so, rather than what a lock in the way would.
  if (!AtomicFile::CanName(folder / (std::string(originName) + backupSuffix))) {
    withoutLock_ = true;
    Log::Error(
        tag,
        "The data folder's path {} is too long to hold the record's files; this copy runs without saving",
        Log::Quoted(folder.string()));
    return;
  }
  lock_ = FileLock::TryTake(folder / lockName);
  withoutLock_ = !lock_.held();
  if (lock_.outcome() == FileLock::Outcome::TakenByAnother) {
    Log::Warn(tag, "Another copy of the game is using {}; this one runs without saving",
              Log::Quoted(folder.string()));
  } else if (withoutLock_) {
    // Without the lock nothing tells this run from a second copy, whose saves it would overwrite.
    Log::Error(tag,
               "The data folder's lock cannot be taken ({}); this copy runs without saving. Remove what is "
               "in the lock's place, or give it back to this user, to save again",
               lock_.error());
  }
}

void DataManager::GetDataForAndroid() {
  // The shipped assets are a folder on every platform we build for, so no web request is needed.
  const TextFileResult source = TextFile::Read(sourcePath_, *fileSystemCalls);
  result_ = source.text;
  FileRead shipped;
  shipped.text = result_;
  shipped.parse = PlayerDataJson::Parse(result_);
  shipped.problem = source.ok() ? shipped.parse.problem : source.message;
  if (!source.ok() || !shipped.parse.record) {
    Log::Error(tag, "The shipped record {} would not load ({}); starting from built-in values",
               Log::Quoted(sourcePath_), shipped.problem);
    playerData_ = BuiltInRecord();
    if (!recordBlocked_) SaveData();
    return;
  }
  if (!recordBlocked_) {
    WriteCopy(filePath_, result_);
    const FileRead copied = GetPersistendData(filePath_);
    if (copied.parse.record) {
      Use(copied);
      if (!backupBlocked_) WriteCopy(filePath_ + backupSuffix, copied.text);
      return;
    }
  }
  Use(shipped);  // the data folder cannot hold it; run on it from memory
}

DataManager::FileRead DataManager::GetPersistendData(const fs::path& path) const {
  FileRead read;
  std::error_code code;
  const auto status = fs::status(path, code);
  if (status.type() == fs::file_type::regular) {
    const auto size = fs::file_size(path, code);
    if (!code && size > PlayerDataJson::maxBytes) {
      read.problem = "larger than " + std::to_string(PlayerDataJson::maxBytes / 1024) + " KiB";
      return read;
    }
  }
  const TextFileResult file = TextFile::Read(path, *fileSystemCalls);
  if (!file.ok()) {
    read.problem = file.message;
    // Missing (a broken link) or not a regular file is something else in the record's place.
    read.readFailed = file.error == FileError::Unreadable;
    return read;
  }
  read.text = file.text;
  read.parse = PlayerDataJson::Parse(read.text);
  read.problem = read.parse.problem;
  return read;
}

void DataManager::Use(const FileRead& read) {
  playerData_ = *read.parse.record;
  if (read.parse.displayNameReplaced)
    Log::Warn(tag, "The stored display name is not acceptable; \"{}\" is used instead",
              DisplayName::fallback);
  for (const std::string& key : read.parse.clearedDates)
    Log::Warn(tag, "The stored date-time \"{}\" does not parse; it is read as empty", key);
  for (const ClampedValue& value : read.parse.clampedValues)
    Log::Warn(tag, "The stored \"{}\" {} is out of range; it is read as {}", value.key, value.stored,
              value.used);
}

bool DataManager::KeepAside(const fs::path& path, const FileRead& read) {
  if (withoutLock_) {
    Log::Error(tag, "{} would not load ({}); it stays in its place, as this run does not own the folder",
               Log::Quoted(path.string()), read.problem);
    return false;
  }
  if (read.readFailed) {
    // Its bytes may be a good record that a later run can read: neither moved nor written over.
    Log::Error(tag, "{} could not be read ({}); it is left untouched and not saved over this run",
               Log::Quoted(path.string()), read.problem);
    return false;
  }
  const auto now = std::chrono::floor<std::chrono::seconds>(Device::Of(scene()).clock.UtcNow());
  std::string error;
  if (const auto moved = CorruptFileKeeper::MoveAside(path, now, error, *fileSystemCalls)) {
    Log::Error(tag, "{} would not load ({}); kept aside as {}", path.filename().string(), read.problem,
               moved->filename().string());
    return true;
  }
  Log::Error(tag, "{} would not load ({}) and could not be moved aside ({}); it is left untouched",
             Log::Quoted(path.string()), read.problem, error);
  return false;
}

void DataManager::WriteCopy(const fs::path& path, std::string_view text) {
  if (withoutLock_) return;
  const AtomicWriteResult written = AtomicFile::Write(path, text, *fileSystemCalls);
  if (!written.ok()) Log::Warn(tag, "{} not written: {}", path.filename().string(), written.error);
}

void DataManager::SaveData() { Save(); }

void DataManager::Save() {
  if (batchDepth_ > 0) {
    batchSaved_ = true;
    return;
  }
  SaveDataAsync(filePath_, playerData_);
}

DataManager::SaveBatch::~SaveBatch() {
  if (--data_.batchDepth_ == 0 && std::exchange(data_.batchSaved_, false)) data_.Save();
}

bool DataManager::SaveDataAsync(const fs::path& path, const PlayerData& record) {
  if (withoutLock_) {
    lastSaveOk_ = false;  // said once at the load; every change stays in memory
    ++failedSaves_;
    return false;
  }
  if (recordBlocked_ && path == fs::path(filePath_)) {
    Log::Error(tag, "Record not saved: the file that would not load is still in its place");
    lastSaveOk_ = false;
    ++failedSaves_;
    return false;
  }
  if (writer_) {
    const Time& time = scene().time();
    const bool inStep = time.inFixedStep();
    writer_->Write(path, record, *fileSystemCalls, !inStep);
    if (!inStep)
      wakeAfterTick_.reset();
    else if (!wakeAfterTick_)
      wakeAfterTick_ = time.tick();
    return true;  // on its way; Update reports how it went
  }
  Report(AtomicFile::Write(path, PlayerDataJson::ToText(record), *fileSystemCalls));
  return lastSaveOk_;
}

}  // namespace whirl
