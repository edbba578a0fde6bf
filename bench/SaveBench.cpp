// One save of a typical player record: the record to its JSON text, then the crash-safe replace
// of the file (temporary, every byte, fsync, close, rename, fsync of the folder). Budget: 1 ms.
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

void BM_SaveRecord(benchmark::State& state) {
  const whirl::bench::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "playerData.json";
  PlayerData record = TypicalRecord();
  for (auto _ : state) {
    ++record.coin;  // a setter's change
    const std::string text = whirl::PlayerDataJson::ToText(record);
    if (!whirl::AtomicFile::Write(file, text).ok()) state.SkipWithError("the save failed");
  }
  state.SetLabel(std::to_string(std::filesystem::file_size(file)) + " bytes per save (budget 1 ms)");
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
