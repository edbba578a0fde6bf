// Saves behind the game: the record reaches the disk off the game's thread, a newer record for the
// same file replaces one still waiting, Flush waits for all of it, and a failed write is reported
// on the game's thread as a failed save would be.
#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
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

}  // namespace
}  // namespace whirl
