// Two copies of the game on one data folder: the first holds the folder's lock for its whole run,
// the second says so once and runs from memory without touching a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    int lines = 0;
    for (const LogLine& line : log.lines())
      lines += line.message.find("Another copy of the game is using") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(folder.ReadFile("playerData.json"), record);
    EXPECT_EQ(folder.ReadFile("playerData.json.bak"), backup);
    EXPECT_EQ(folder.ReadFile("playerData.json.tmp-Ab12Cd"), "half");
  }

  first.CloseInput();
  ASSERT_EQ(first.Wait(), 0);
  DataRun next(folder.path());  // the lock went with the first copy
  EXPECT_TRUE(next.data().ownsDataFolder());
  next.data().SetCoinCount(55);
  EXPECT_TRUE(next.data().lastSaveOk());
  EXPECT_EQ(PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record->coin, 55);
  EXPECT_THAT(folder.Names(), ::testing::Not(::testing::Contains("playerData.json.tmp-Ab12Cd")));
}

}  // namespace
}  // namespace whirl
