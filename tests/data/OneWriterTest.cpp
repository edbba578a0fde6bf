// Two copies of the game on one data folder: the first holds the folder's lock for its whole run,
// the second says so once and runs from memory without touching a file. A lock that cannot be
// taken at all counts as another copy's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "../platform/files/TempFolder.h"
#include "ChildProcess.h"
#include "DataRun.h"
#include "data/PlayerDataJson.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

TEST(OneWriter, ASecondCopyOnTheFolderSaysSoOnceAndKeepsItsChangesInMemory) {
  TempFolder folder;
  ChildProcess first({WHIRL_SAVE_LOOP, folder.path().string(), "0", "--hold"});
  ASSERT_TRUE(first.started());
  ASSERT_EQ(first.ReadLine(), "loaded 0 leftovers 0");
  // A save of the first copy under way: its temporary is not the second copy's to sweep.
  folder.WriteFile("playerData.json.tmp-Ab12Cd", "half");
  folder.WriteFile("preferences.json.tmp-Ab12Cd", "half");
  const std::string record = folder.ReadFile("playerData.json");
  const std::string backup = folder.ReadFile("playerData.json.bak");

  {
    LogCapture log;
    DataRun second(folder.path());
    second.Boot();
    second.data().SetCoinCount(4321);

    EXPECT_FALSE(second.data().ownsDataFolder());
    EXPECT_EQ(second.data().GetCoinCount(), 4321);
    EXPECT_FALSE(second.data().lastSaveOk());
    EXPECT_GT(second.data().failedSaves(), 0) << "a change kept in memory only is a save that failed";
    int lines = 0;
    for (const LogLine& line : log.lines())
      lines += line.message.find("Another copy of the game is using") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(folder.ReadFile("playerData.json"), record);
    EXPECT_EQ(folder.ReadFile("playerData.json.bak"), backup);
    EXPECT_EQ(folder.ReadFile("playerData.json.tmp-Ab12Cd"), "half");
    EXPECT_EQ(folder.ReadFile("preferences.json.tmp-Ab12Cd"), "half");
  }

  first.CloseInput();
  ASSERT_EQ(first.Wait(), 0);
  DataRun next(folder.path());  // the lock went with the first copy
  EXPECT_TRUE(next.data().ownsDataFolder());
  next.data().SetCoinCount(55);
  EXPECT_TRUE(next.data().lastSaveOk());
  EXPECT_EQ(PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record->coin, 55);
  EXPECT_THAT(folder.Names(), ::testing::Not(::testing::Contains("playerData.json.tmp-Ab12Cd")));
  EXPECT_THAT(folder.Names(), ::testing::Not(::testing::Contains("preferences.json.tmp-Ab12Cd")));
}

/// Something left where the lock file should be.
struct BadLockCase {
  const char* name;
  void (*leave)(const std::filesystem::path& lock);
};
void PrintTo(const BadLockCase& c, std::ostream* os) { *os << c.name; }

class BadLock : public ::testing::TestWithParam<BadLockCase> {};

TEST_P(BadLock, TheGameRunsWithoutSavingAndSaysSoUntilTheLockIsFixed) {
  TempFolder folder;
  const std::filesystem::path lock = folder.path() / DataManager::lockName;
  {
    DataRun first(folder.path());
    first.data().SetCoinCount(7);
  }
  std::filesystem::remove(lock);
  GetParam().leave(lock);
  const std::string record = folder.ReadFile("playerData.json");
  const std::string backup = folder.ReadFile("playerData.json.bak");
  folder.WriteFile("playerData.json.tmp-Ab12Cd", "half");  // perhaps a write of a copy that is running

  {
    LogCapture log;
    DataRun run(folder.path());
    run.Boot();
    run.data().SetCoinCount(4321);

    EXPECT_FALSE(run.data().ownsDataFolder());
    EXPECT_FALSE(run.data().lastSaveOk());
    EXPECT_EQ(run.data().GetCoinCount(), 4321);
    int lines = 0;
    for (const LogLine& line : log.lines())
      lines += line.level == LogLevel::Error &&
               line.message.find("runs without saving") != std::string::npos &&
               line.message.find(lock.string()) != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(folder.ReadFile("playerData.json"), record);
    EXPECT_EQ(folder.ReadFile("playerData.json.bak"), backup);
    EXPECT_EQ(folder.ReadFile("playerData.json.tmp-Ab12Cd"), "half");
  }

  std::filesystem::remove_all(lock);
  DataRun fixed(folder.path());
  EXPECT_TRUE(fixed.data().ownsDataFolder());
  EXPECT_EQ(fixed.data().GetCoinCount(), 7);
  fixed.data().SetCoinCount(8);
  EXPECT_EQ(PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record->coin, 8);
}

void LeaveAFolder(const std::filesystem::path& lock) { std::filesystem::create_directory(lock); }
void LeaveALinkToTheRecord(const std::filesystem::path& lock) {
  std::filesystem::create_symlink(lock.parent_path() / "playerData.json", lock);
}

// The lock's own test covers every kind of thing in its place; these are the ones a player meets.
INSTANTIATE_TEST_SUITE_P(Cases, BadLock,
                         ::testing::Values(BadLockCase{"Folder", LeaveAFolder},
                                           BadLockCase{"LinkToTheRecord", LeaveALinkToTheRecord}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace whirl
