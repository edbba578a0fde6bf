// One save of a typical player record: the record to its JSON text, then the crash-safe replace
// of the file (temporary, every byte, fsync, close, rename, fsync of the folder). Budget: 1 ms on
// a disk. The save runs side by side on a disk folder (/var/tmp, or WHIRL_SAVE_BENCH_DISK) and on
// a tmpfs (/dev/shm), where fsync has nothing to wait for: the gap is the disk's.
#include <sys/vfs.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "TemporaryFolder.h"
#include "data/PlayerData.h"
#include "data/PlayerDataJson.h"
#include "platform/files/AtomicFile.h"

namespace {

using whirl::PlayerData;

// A record some weeks into play: every skin of the shipped catalogue has its entry, a few are
// unlocked, and the tournament window is set.
PlayerData TypicalRecord() {
  PlayerData record;
  record.firstOpen = true;
  record.openCount = 42;
  record.attemptCount = 130;
  record.coin = 5420;
  record.gold = 37;
  record.vibrateOn = true;
  record.version = "0.1.0";
  record.displayName = "SpinDoctor";
  record.level = 14;
  record.experience = 71;
  record.totalExperienceEarned = 1930;
  record.difficultyLevel = 5;
  record.difficultyEXP = 96;
  record.killCount = 211;
  record.winCount = 37;
  for (int i = 0; i < 16; ++i) {
    whirl::SpinnerData entry;
    entry.StoreID = "sku_Spinner_" + std::to_string(i);
    entry.own = i * 50;
    entry.isLocked = i > 4;
    entry.isUsed = i < 3;
    record.spinnerDatas.push_back(entry);
    if (i <= 4) record.unlockedSpinnersIDs.push_back(entry.StoreID);
  }
  record.lastPlayedTime = "2026-12-23 08:15:00";
  record.nextDay = "2026-12-24 00:00:00";
  record.tournamentData.current.startTime = "2026-12-23 07:15:02";
  record.tournamentData.current.endTime = "2026-12-24 09:00:00";
  return record;
}

void BM_RecordToText(benchmark::State& state) {
  const PlayerData record = TypicalRecord();
  for (auto _ : state) benchmark::DoNotOptimize(whirl::PlayerDataJson::ToText(record));
}
BENCHMARK(BM_RecordToText);

/// The kind of file system `folder` is on, as the label names it.
std::string FileSystemOf(const std::filesystem::path& folder) {
  constexpr long tmpfsMagic = 0x01021994;
  struct statfs info {};
  if (statfs(folder.c_str(), &info) != 0) return "an unknown file system";
  return info.f_type == tmpfsMagic ? "tmpfs" : "a disk file system";
}

void BM_SaveRecord(benchmark::State& state, std::filesystem::path parent) {
  const whirl::bench::TemporaryFolder folder(parent);
  if (folder.path().empty()) {
    state.SkipWithError(("no folder could be made in " + parent.string()).c_str());
    return;
  }
  const std::filesystem::path file = folder.path() / "playerData.json";
  PlayerData record = TypicalRecord();
  for (auto _ : state) {
    ++record.coin;  // a setter's change
    const std::string text = whirl::PlayerDataJson::ToText(record);
    if (!whirl::AtomicFile::Write(file, text).ok()) state.SkipWithError("the save failed");
  }
  std::error_code ignored;
  state.SetLabel(std::to_string(std::filesystem::file_size(file, ignored)) + " bytes per save in " +
                 parent.string() + ", on " + FileSystemOf(parent));
}

std::filesystem::path DiskFolder() {
  const char* chosen = std::getenv("WHIRL_SAVE_BENCH_DISK");
  return chosen && *chosen ? chosen : "/var/tmp";
}

BENCHMARK_CAPTURE(BM_SaveRecord, disk, DiskFolder())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveRecord, tmpfs, std::filesystem::path("/dev/shm"))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
