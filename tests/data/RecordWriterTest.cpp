// Saves behind the game: the record reaches the disk off the game's thread, a newer record for the
// same file replaces one still waiting, Flush waits for all of it, and a failed write is reported
// on the game's thread as a failed save would be. A save made inside a fixed step wakes the writer
// only in a frame without one, or 0.1 s of steps later.
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "DataRun.h"
#include "data/PlayerDataJson.h"
#include "data/RecordWriter.h"
#include "platform/files/TextFile.h"

namespace whirl {
namespace {

PlayerData WithCoins(int coins) {
  PlayerData record;
  record.coin = coins;
  return record;
}

int CoinsIn(const std::filesystem::path& file) {
  const PlayerDataParse parse = PlayerDataJson::Parse(TextFile::Read(file).text);
  return parse.record ? parse.record->coin : -1;
}

// A file system whose every call fails, as a full disk's would.
struct RefusingCalls final : FileSystemCalls {
  int MakeTemp(char*) override { return Fail(); }
  ssize_t Write(int, const void*, std::size_t) override { return Fail(); }
  int Sync(int) override { return Fail(); }
  int Close(int) override { return Fail(); }
  int Rename(const char*, const char*) override { return Fail(); }
  int Unlink(const char*) override { return Fail(); }
  int OpenFolder(const char*) override { return Fail(); }
  static int Fail() {
    errno = ENOSPC;
    return -1;
  }
};

/// Waits up to two seconds for the writer to put a record with `coins` in `file`.
bool Written(const std::filesystem::path& file, int coins) {
  for (int i = 0; i < 200; ++i) {
    if (std::filesystem::exists(file) && CoinsIn(file) == coins) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(RecordWriter, WritesTheLatestRecordOfEachFileAndFlushWaitsForIt) {
  const TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  RecordWriter writer;
  for (int coins = 1; coins <= 50; ++coins) {
    writer.Write(folder / "a.json", WithCoins(coins), FileSystemCalls::System());
    writer.Write(folder / "b.json", WithCoins(1000 + coins), FileSystemCalls::System());
  }
  writer.Flush();
  EXPECT_EQ(CoinsIn(folder / "a.json"), 50);
  EXPECT_EQ(CoinsIn(folder / "b.json"), 1050);
  const std::optional<AtomicWriteResult> latest = writer.TakeLatest();
  ASSERT_TRUE(latest.has_value());
  EXPECT_TRUE(latest->ok());
  EXPECT_FALSE(writer.TakeLatest().has_value()) << "a result is taken once";
}

TEST(RecordWriter, AFailedWriteIsReportedAndTheNextOneStillWrites) {
  const TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  RecordWriter writer;
  RefusingCalls refusing;
  writer.Write(folder / "a.json", WithCoins(7), refusing);
  writer.Flush();
  const std::optional<AtomicWriteResult> failed = writer.TakeLatest();
  ASSERT_TRUE(failed.has_value());
  EXPECT_FALSE(failed->ok());
  EXPECT_FALSE(std::filesystem::exists(folder / "a.json"));
  writer.Write(folder / "a.json", WithCoins(8), FileSystemCalls::System());
  writer.Flush();
  EXPECT_EQ(CoinsIn(folder / "a.json"), 8);
}

TEST(RecordWriter, RecordsStillWaitingAreWrittenBeforeItGoes) {
  const TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  {
    RecordWriter writer;
    writer.Write(folder / "a.json", WithCoins(3), FileSystemCalls::System());
  }
  EXPECT_EQ(CoinsIn(folder / "a.json"), 3);
}

TEST(RecordWriter, ARecordQueuedWithoutWakingWaitsForWakeOrFlush) {
  const TempFolder temp;
  const std::filesystem::path file = temp.path() / "a.json";
  RecordWriter writer;
  writer.Write(file, WithCoins(4), FileSystemCalls::System());
  writer.Flush();  // returns once the writer is back asleep
  writer.Write(file, WithCoins(5), FileSystemCalls::System(), false);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(CoinsIn(file), 4) << "nothing woke the writer";
  writer.Wake();
  EXPECT_TRUE(Written(file, 5));
  writer.Write(file, WithCoins(6), FileSystemCalls::System(), false);
  writer.Flush();
  EXPECT_EQ(CoinsIn(file), 6);
}

// Saves from inside a fixed step, as the match's end makes one.
struct SavesInStep : Component {
  DataManager* data = nullptr;
  int coins = 0;
  void FixedUpdate() override {
    if (coins > 0) data->SetCoinCount(std::exchange(coins, 0));
  }
};

TEST(SavesBehind, ASaveInAFixedStepIsWrittenAfterAFrameWithoutOneOrFiveSteps) {
  const TempFolder temp;
  DataRun run(temp.path());
  DataManager& data = run.data();
  data.SetSavesBehind(true);
  data.SetCoinCount(10);
  data.FlushSaves();  // returns once the writer is back asleep
  SavesInStep& saver = run.scene().CreateObject("Saver").AddComponent<SavesInStep>();
  saver.data = &data;
  const std::filesystem::path file = temp.path() / "playerData.json";
  const double step = Time::fixedDeltaTime();

  saver.coins = 11;
  run.scene().Frame(step);  // the save's step
  for (int i = 0; i < 3; ++i) run.scene().Frame(step);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NE(CoinsIn(file), 11) << "woken within 0.1 s of steps";
  run.scene().Frame(step * 0.25);  // no fixed step in this frame
  EXPECT_TRUE(Written(file, 11));

  saver.coins = 12;
  run.scene().Frame(step);
  for (int i = 0; i < 4; ++i) run.scene().Frame(step);
  EXPECT_NE(CoinsIn(file), 12);
  run.scene().Frame(step);  // the fifth step after the save's
  EXPECT_TRUE(Written(file, 12));

  data.SetCoinCount(13);  // outside a step: at once
  EXPECT_TRUE(Written(file, 13));
}

}  // namespace
}  // namespace whirl
