/*
 * Checks how the player record is loaded, corrected and saved from one start to the next. A test
 * typically gives a DataRun a fresh temporary folder, a clock time and perhaps a small catalogue,
 * calls Boot or a single setter, and compares the record in memory with the one parsed back from
 * playerData.json. A later start is played by building another DataRun on the same folder, or on a
 * record written there beforehand. Captured log lines show which path was taken, and a
 * FaultyFileCalls put in place of the file calls counts the writes.
 */
#include "data/DataManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "DataRun.h"
#include "FaultyFileCalls.h"
#include "data/PlayerDataJson.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

using ::testing::ElementsAre;

// Read in binary mode, so the comparison with the copied file is byte for byte; a file that cannot
// be opened gives an empty string.
std::string ShippedRecord() {
  std::ifstream in(AppPaths::SourceAssetsDir() / DataManager::originName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Call this before building the DataRun, whose construction already loads the record.
void WriteRecord(const TempFolder& folder, const PlayerData& record) {
  folder.WriteFile(DataManager::originName, PlayerDataJson::ToText(record));
}

TEST(DataManagerStart, ANewInstallCopiesTheShippedRecordAndEquipsTheDefaultSkin) {
  TempFolder folder;
  // Capturing starts before the run is built, because the missing file is noticed during
  // construction.
  LogCapture log;
  DataRun run(folder.path());
  DataManager& data = run.data();

  ASSERT_TRUE(data.GetIsDone());
  EXPECT_TRUE(log.Contains("File is not Exist", "Data"));
  EXPECT_EQ(data.filePath(), folder.path().string() + "/playerData.json");
  EXPECT_EQ(folder.ReadFile("playerData.json"), ShippedRecord());
  EXPECT_EQ(data.result(), ShippedRecord());
  // The shipped record has the flag off and the first Boot turns it on, so a stored `firstOpen =
  // true` marks a later start.
  EXPECT_FALSE(data.playerData().firstOpen);

  run.Boot();
  EXPECT_TRUE(data.GetFirstOpen());
  EXPECT_EQ(data.GetOpenCount(), 1);
  EXPECT_THAT(data.GetAllUnlockedSpinners(), ElementsAre("sku_Spinner_0"));
  EXPECT_EQ(data.GetSkinID(), *run.catalogue().IndexOf("sku_Spinner_0"));
  EXPECT_FALSE(data.newDayBegan);
  const auto onDisk = PlayerDataJson::Parse(folder.ReadFile("playerData.json"));
  ASSERT_TRUE(onDisk.record);
  EXPECT_EQ(*onDisk.record, data.playerData());
}

TEST(DataManagerStart, TheDefaultSkinIsFoundByItsIdNotByPosition) {
  TempFolder folder;
  DataRun run(folder.path(), MorningOfTheTenth(), SmallCatalogue());
  run.Boot();
  EXPECT_EQ(run.data().GetSkinID(), 1);
  EXPECT_THAT(run.data().GetAllUnlockedSpinners(), ElementsAre("sku_Spinner_0"));
}

TEST(DataManagerStart, ASecondStartOnTheSameDayChangesOnlyTheOpenCount) {
  TempFolder folder;
  PlayerData first;
  {
    DataRun run(folder.path());
    run.Boot();
    first = run.data().playerData();
  }
  LogCapture log;
  // One hour later it is 08:30: the next midnight and the nine o'clock end of the tournament
  // window are both still ahead, so the open count is the one field left to change.
  DataRun second(folder.path(), MorningOfTheTenth() + std::chrono::hours{1});
  EXPECT_TRUE(log.Contains("File Exists", "Data"));
  second.Boot();
  EXPECT_TRUE(log.Contains("Check SKu : sku_Spinner_0", "Data"));
  EXPECT_FALSE(log.Contains("************ Spinner is not unlocked ************"));

  PlayerData expected = first;
  expected.openCount = 2;
  EXPECT_EQ(second.data().playerData(), expected);
  EXPECT_FALSE(second.data().newDayBegan);
}

// One record found at a later start: `storedSkinID` is what the file holds, valid or not, and
// `checkedId` names the skin that number stands for once it has been brought into range.
struct SkinCheckCase {
  const char* name;
  int storedSkinID;
  std::vector<std::string> unlocked;
  int expectedSkinID;
  const char* checkedId;  // the id logged by "Check SKu : "
  bool reportsNotUnlocked;
};

void PrintTo(const SkinCheckCase& c, std::ostream* os) { *os << c.name; }

class DataManagerSkinCheck : public ::testing::TestWithParam<SkinCheckCase> {};

// SmallCatalogue: sku_first, sku_Spinner_0 (the default, index 1), sku_b, sku_c.
TEST_P(DataManagerSkinCheck, ALaterStartCorrectsTheEquippedSkin) {
  const SkinCheckCase& c = GetParam();
  TempFolder folder;
  PlayerData stored;
  stored.firstOpen = true;
  stored.openCount = 4;
  stored.skinID = c.storedSkinID;
  stored.unlockedSpinnersIDs = c.unlocked;
  stored.displayName = "Ana";
  WriteRecord(folder, stored);

  LogCapture log;
  DataRun run(folder.path(), MorningOfTheTenth(), SmallCatalogue());
  // This one call both counts the start and corrects the skin, so no full Boot is needed.
  run.data().SetOpenCount();

  EXPECT_EQ(run.data().GetSkinID(), c.expectedSkinID);
  EXPECT_EQ(run.data().GetOpenCount(), 5);
  EXPECT_TRUE(log.Contains(std::string("Check SKu : ") + c.checkedId, "Data"));
  EXPECT_EQ(log.Contains("************ Spinner is not unlocked ************", "Data"), c.reportsNotUnlocked);
  if (c.reportsNotUnlocked) {
    EXPECT_TRUE(
        log.Contains("====> New Spinner ID : " + std::to_string(c.expectedSkinID) + " <====", "Data"));
  }
  EXPECT_EQ(PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record->skinID, c.expectedSkinID);
}

// The catalogue has indexes 0 to 3. The stored number is first brought into range: -3 becomes 0,
// while 4 and 9 become the default, 1. Then the skin there must be unlocked. With 9 and only sku_c
// unlocked, the default is checked, found locked, and the latest unlock, sku_c at 3, is equipped.
// With sku_b and sku_gone unlocked, only the last entry is tried; it is not in the catalogue, so
// the default is taken although sku_b is there. The case names become test names, so they may hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerSkinCheck,
    ::testing::Values(
        SkinCheckCase{"UnlockedSkinStays", 2, {"sku_Spinner_0", "sku_b"}, 2, "sku_b", false},
        SkinCheckCase{"NegativeIdReadsAsZero", -3, {"sku_first"}, 0, "sku_first", false},
        SkinCheckCase{
            "IdAtTheCatalogueSizeBecomesTheDefault", 4, {"sku_Spinner_0"}, 1, "sku_Spinner_0", false},
        SkinCheckCase{"LockedSkinGivesWayToTheLatestUnlock", 3, {"sku_Spinner_0", "sku_b"}, 2, "sku_c", true},
        SkinCheckCase{
            "LatestUnlockOutsideTheCatalogueGivesTheDefault", 3, {"sku_b", "sku_gone"}, 1, "sku_c", true},
        SkinCheckCase{"NothingUnlockedGivesTheDefault", 0, {}, 1, "sku_first", true},
        SkinCheckCase{"IdPastTheEndAndDefaultLockedGivesTheLatest", 9, {"sku_c"}, 3, "sku_Spinner_0", true}),
    [](const auto& param) { return std::string(param.param.name); });

/// A booted run whose writes from here on are counted.
struct CountedRun {
  TempFolder folder;
  DataRun run{folder.path()};
  FaultyFileCalls calls;
  // The counter is put in place after Boot, so the writes of the start itself are not counted.
  CountedRun() {
    run.Boot();
    run.data().fileSystemCalls = &calls;
  }
};

TEST(DataManagerStart, SettersThatChangeNothingWriteNothing) {
  CountedRun counted;
  DataManager& data = counted.run.data();
  const FaultyFileCalls& calls = counted.calls;

  // The first start has already unlocked this skin, so adding it again changes neither the list
  // nor the file.
  data.AddUnlockedSpinnerIdToList("sku_Spinner_0");
  data.SetPlayerLevel(data.GetPlayerLevel());
  EXPECT_EQ(calls.writesBegun, 0);

  data.AddUnlockedSpinnerIdToList("sku_Spinner_3");
  data.SetPlayerLevel(data.GetPlayerLevel() + 1);
  EXPECT_EQ(calls.writesBegun, 2);
  EXPECT_THAT(data.GetAllUnlockedSpinners(), ElementsAre("sku_Spinner_0", "sku_Spinner_3"));
}

TEST(DataManagerSaveBatch, TheSettersInsideAreOneWriteAsTheOutermostBatchEnds) {
  CountedRun counted;
  DataManager& data = counted.run.data();
  const FaultyFileCalls& calls = counted.calls;
  const TempFolder& folder = counted.folder;
  const std::string before = folder.ReadFile("playerData.json");
  {
    // A batch holds back the saves of the setters called while it lives, and the write comes from
    // the end of its scope. Batches nest, so the inner scope below ends without writing.
    DataManager::SaveBatch outer(data);
    data.SetCoinCount(10);
    {
      DataManager::SaveBatch inner(data);
      data.SetGold(3);
    }
    EXPECT_EQ(calls.writesBegun, 0) << "the inner batch leaves the write to the outer one";
    EXPECT_EQ(folder.ReadFile("playerData.json"), before);
  }
  EXPECT_EQ(calls.writesBegun, 1);
  const auto saved = PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record;
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, data.playerData());
  {
    DataManager::SaveBatch unchanged(data);
    data.SetPlayerLevel(data.GetPlayerLevel());
  }
  EXPECT_EQ(calls.writesBegun, 1) << "a batch whose setters saved nothing writes nothing";
  data.SetGold(4);
  EXPECT_EQ(calls.writesBegun, 2) << "after the batch every setter saves again";
}

// ---- the day change ----------------------------------------------------------------------------

TEST(DataManagerDayChange, TheFirstStartEverSetsTheNextMidnightAndGivesNoBonus) {
  TempFolder folder;
  DataRun run(folder.path());
  // Called without Boot on the record of a new install: the midnight after the start is stored,
  // and no bonus is due since no earlier day has ended.
  run.data().SetLastPlayedTime("2026-03-10 08:15:00");
  EXPECT_EQ(run.data().GetLastPlayedTime(), "2026-03-10 08:15:00");
  EXPECT_EQ(run.data().playerData().nextDay, "2026-03-11 00:00:00");
  EXPECT_FALSE(run.data().newDayBegan);
}

// `start` is the only input; the rest is expected afterwards. `lastPlayedTime` moves to the start
// only when a new day begins.
struct DayCase {
  const char* name;
  const char* start;
  bool newDay;
  const char* lastPlayedTime;
  const char* nextDay;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class DataManagerDayChange : public ::testing::TestWithParam<DayCase> {};

// The record was last played on the 10th, so its next day begins at midnight on the 11th.
TEST_P(DataManagerDayChange, ALaterStart) {
  const DayCase& c = GetParam();
  TempFolder folder;
  PlayerData stored;
  stored.firstOpen = true;
  stored.lastPlayedTime = "2026-03-10 08:15:00";
  stored.nextDay = "2026-03-11 00:00:00";
  stored.displayName = "Ana";
  WriteRecord(folder, stored);

  DataRun run(folder.path());
  FaultyFileCalls calls;
  run.data().fileSystemCalls = &calls;
  run.data().SetLastPlayedTime(c.start);
  EXPECT_EQ(run.data().newDayBegan, c.newDay);
  EXPECT_EQ(run.data().GetLastPlayedTime(), c.lastPlayedTime);
  EXPECT_EQ(run.data().playerData().nextDay, c.nextDay);
  EXPECT_EQ(calls.writesBegun > 0, run.data().playerData() != stored) << "written exactly when it changed";
}

// A day begins at the boundary itself: midnight on the 11th equals the stored next day and counts
// as new. After several days away the next day follows from the start, the 20th giving the 21st,
// not from the stored date. Going back, 00:00:00 on the 10th is exactly 24 hours before the stored
// day, which stays; one second earlier the stored day is too far ahead and becomes the midnight
// after the start, 00:00:00 on the 10th.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerDayChange,
    ::testing::Values(
        DayCase{"LaterThatDay", "2026-03-10 23:59:59", false, "2026-03-10 08:15:00", "2026-03-11 00:00:00"},
        DayCase{"AtMidnight", "2026-03-11 00:00:00", true, "2026-03-11 00:00:00", "2026-03-12 00:00:00"},
        DayCase{"TheNextEvening", "2026-03-11 21:00:00", true, "2026-03-11 21:00:00", "2026-03-12 00:00:00"},
        DayCase{"DaysLater", "2026-03-20 10:00:00", true, "2026-03-20 10:00:00", "2026-03-21 00:00:00"},
        // A start before the 10th finds the next day more than a day ahead, as a clock once set
        // ahead leaves it: it comes back to the next midnight, and no bonus is given for it.
        DayCase{"ClockBackExactlyADay", "2026-03-10 00:00:00", false, "2026-03-10 08:15:00",
                "2026-03-11 00:00:00"},
        DayCase{"ClockBackADayAndASecond", "2026-03-09 23:59:59", false, "2026-03-10 08:15:00",
                "2026-03-10 00:00:00"},
        DayCase{"ClockBackAWeek", "2026-03-03 12:00:00", false, "2026-03-10 08:15:00",
                "2026-03-04 00:00:00"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataManagerDayChange, OneStartWithTheClockSetAheadCostsNoLaterDaysBonus) {
  TempFolder folder;
  DataRun run(folder.path());
  DataManager& data = run.data();
  data.SetLastPlayedTime("2026-03-10 08:15:00");
  // Leaves 2099-06-02 as the next day; were it kept, no start in 2026 would begin a day again.
  data.SetLastPlayedTime("2099-06-01 12:00:00");  // a day of 2099, with its bonus
  ASSERT_TRUE(data.newDayBegan);

  // Back on the right clock: no second bonus the same day, then one every day as before.
  struct Start {
    const char* time;
    bool newDay;
    const char* nextDay;
  };
  LogCapture log;
  for (const Start& start : {Start{"2026-03-10 18:00:00", false, "2026-03-11 00:00:00"},
                             Start{"2026-03-10 23:00:00", false, "2026-03-11 00:00:00"},
                             Start{"2026-03-11 07:00:00", true, "2026-03-12 00:00:00"},
                             Start{"2026-03-12 07:00:00", true, "2026-03-13 00:00:00"}}) {
    SCOPED_TRACE(start.time);
    data.newDayBegan = false;  // as the menu clears it
    data.SetLastPlayedTime(start.time);
    EXPECT_EQ(data.newDayBegan, start.newDay);
    EXPECT_EQ(data.playerData().nextDay, start.nextDay);
  }
  // Logged once, because the first of the four starts moves the day back to 2026-03-11 and the
  // other three find it no more than a day ahead.
  EXPECT_EQ(
      log.Count("The next day 2099-06-02 00:00:00 is more than a day ahead of this start; moving it back"),
      1);
  EXPECT_EQ(PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record->nextDay, "2026-03-13 00:00:00");
}

TEST(DataManagerDayChange, AnUnreadableStoredDateStartsTheDaysAfresh) {
  TempFolder folder;
  PlayerData stored;
  stored.firstOpen = true;
  stored.displayName = "Ana";
  stored.lastPlayedTime = "yesterday";
  stored.nextDay = "31/12/2026";
  WriteRecord(folder, stored);

  LogCapture log;
  DataRun run(folder.path());
  // Loading has already emptied the bad date, before any start time is set; from there it goes as
  // on a first start, without a bonus.
  EXPECT_EQ(run.data().GetLastPlayedTime(), "");
  EXPECT_TRUE(log.Contains("The stored date-time \"nextDay\" does not parse; it is read as empty", "Data"));
  run.data().SetLastPlayedTime("2026-03-10 08:15:00");
  EXPECT_EQ(run.data().GetLastPlayedTime(), "2026-03-10 08:15:00");
  EXPECT_EQ(run.data().playerData().nextDay, "2026-03-11 00:00:00");
  EXPECT_FALSE(run.data().newDayBegan);
}

// ---- the tournament window ---------------------------------------------------------------------

TEST(DataManagerTournamentWindow, TheFirstStartRunsTheTournamentToTheNextNineOClockUtc) {
  struct Case {
    const char* what;
    std::chrono::minutes after;  // the morning of the tenth, 07:30
    const char* start;           // before nine the window began at yesterday's boundary, after it now
    const char* end;
  };
  for (const Case& c :
       {Case{"at 07:30", std::chrono::minutes{0}, "2026-03-09 09:00:00", "2026-03-10 09:00:00"},
        Case{"at 08:00", std::chrono::minutes{30}, "2026-03-09 09:00:00", "2026-03-10 09:00:00"},
        Case{"at 10:00", std::chrono::minutes{150}, "2026-03-10 10:00:00", "2026-03-11 09:00:00"}}) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, since a window stored by the one before would be kept.
    TempFolder folder;
    DataRun run(folder.path(), MorningOfTheTenth() + c.after);
    run.Boot();
    const CurrentTournamentData& current = run.data().GetCurrentTournamentData();
    EXPECT_EQ(current.startTime, c.start);
    EXPECT_EQ(current.endTime, c.end);
    EXPECT_EQ(current.round, 4);
    EXPECT_TRUE(current.hasSecondChance);
  }
}

TEST(DataManagerTournamentWindow, AStoredWindowIsKeptUntilItsEndThenANewOneEndsADayLater) {
  TempFolder folder;
  {
    DataRun run(folder.path());
    run.Boot();
    // Round 1 and the played flag mark this window, so that the later starts can tell it from a
    // new one.
    run.data().SetTournamentData({.participated = 3, .win = 1, .currentPlayed = true, .currentRound = 1});
  }
  {
    DataRun run(folder.path(), MorningOfTheTenth() + std::chrono::minutes{20});  // 07:50, still before nine
    run.Boot();
    EXPECT_EQ(run.data().GetCurrentTournamentData().endTime, "2026-03-10 09:00:00");
    EXPECT_EQ(run.data().GetCurrentTournamentData().round, 1);
  }
  DataRun run(folder.path(), MorningOfTheTenth() + std::chrono::hours{50});  // the 12th, 09:30
  run.Boot();
  const TournamentData& t = run.data().GetTournamentData();
  EXPECT_EQ(t.current.startTime, "2026-03-12 09:30:00");
  EXPECT_EQ(t.current.endTime, "2026-03-11 09:00:00");  // one day per roll-over, not from now
  // The new window resets its own fields, while `participated` and `win` carry over from the old
  // one.
  EXPECT_EQ(t.current.round, 4);
  EXPECT_FALSE(t.current.played);
  EXPECT_EQ(t.participated, 3);
  EXPECT_EQ(t.win, 1);
  EXPECT_EQ(run.data().GetCurrentTournamentEndTime(), DateTimeText::ParseUtc("2026-03-11 09:00:00"));
}

TEST(DataManagerTournamentWindow, SetTournamentDataReplacesOnlyTheFieldsGiven) {
  TempFolder folder;
  DataRun run(folder.path());
  run.Boot();
  TournamentData expected = run.data().GetTournamentData();
  // Fields left out of the braces must stay as they were, and a given false must count as given:
  // the second chance of a fresh window is true.
  run.data().SetTournamentData({.lose = 2, .currentHasSecondChance = false, .currentBonusCollected = true});
  expected.lose = 2;
  expected.current.hasSecondChance = false;
  expected.current.bonusCollected = true;
  EXPECT_EQ(run.data().GetTournamentData(), expected);
}

// ---- the unlocked list and the per-skin entries ------------------------------------------------

TEST(DataManagerSkins, TheUnlockedListKeepsItsOrderAndIgnoresIndexesOutsideIt) {
  TempFolder folder;
  DataRun run(folder.path());
  DataManager& data = run.data();
  // From a, b, c, b the delete takes only the first b, leaving a, c, b; removing index 0 leaves c,
  // b. Indexes 5 and -1 change nothing, and reading index 7 gives an empty string.
  data.SetAllUnlockedSpinners({"a", "b", "c", "b"});
  EXPECT_EQ(data.GetUnlockedSpinnerAtIndex(3), "b");
  data.DeleteUnlockedSpinnerFromList("b");
  EXPECT_THAT(data.GetAllUnlockedSpinners(), ElementsAre("a", "c", "b"));
  data.RemoveUnlockedSpinnerAtIndex(0);
  data.RemoveUnlockedSpinnerAtIndex(5);
  data.RemoveUnlockedSpinnerAtIndex(-1);
  EXPECT_EQ(data.GetUnlockedSpinnerAtIndex(7), "");
  EXPECT_THAT(data.GetAllUnlockedSpinners(), ElementsAre("c", "b"));
  EXPECT_THAT(PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record->unlockedSpinnersIDs,
              ElementsAre("c", "b"));
}

TEST(DataManagerSkins, ASkinWithoutAnEntryIsLockedAndOnlySetSpinnerSKUDataCreatesOne) {
  TempFolder folder;
  DataRun run(folder.path());
  DataManager& data = run.data();
  EXPECT_TRUE(data.GetSpinnerSKULockedData("sku_Spinner_4"));
  // None of these three setters creates the missing entry, so the values are dropped.
  data.SetSpinnerSKUOwnData("sku_Spinner_4", 3);
  data.SetSpinnerSKUIsUsed("sku_Spinner_4", true);
  data.SetSpinnerSKUDataRealTime("sku_Spinner_4", 3, false);
  EXPECT_TRUE(data.playerData().spinnerDatas.empty());

  data.SetSpinnerSKUData("sku_Spinner_4");
  data.SetSpinnerSKUData("sku_Spinner_4");
  ASSERT_EQ(data.playerData().spinnerDatas.size(), 1u);
  EXPECT_EQ(data.playerData().spinnerDatas[0], (SpinnerData{"sku_Spinner_4", 0, true, false}));

  // The same setter that did nothing above now takes effect, because the entry exists.
  data.SetSpinnerSKUDataRealTime("sku_Spinner_4", 25, false);
  EXPECT_EQ(data.GetSpinnerSKUData("sku_Spinner_4"), 25);
  EXPECT_FALSE(data.GetSpinnerSKULockedData("sku_Spinner_4"));
  data.SetSpinnerSKUOwnData("sku_Spinner_4", 30);
  EXPECT_EQ(data.GetSpinnerSKUData("sku_Spinner_4"), 30);
}

TEST(DataManagerSkins, AUsedSkinStaysUsedEvenWhenAskedOtherwise) {
  TempFolder folder;
  DataRun run(folder.path());
  DataManager& data = run.data();
  data.SetSpinnerSKUData("sku_Spinner_2");
  LogCapture log;
  data.SetSpinnerSKUIsUsed("sku_Spinner_2", true);
  EXPECT_TRUE(log.Contains("sku_Spinner_2 is used", "Data"));
  // The log is cleared and the write counter placed only now, so that what follows is judged on
  // the second request alone.
  log.Clear();
  FaultyFileCalls calls;
  data.fileSystemCalls = &calls;
  data.SetSpinnerSKUIsUsed("sku_Spinner_2", false);
  EXPECT_TRUE(data.GetSpinnerSKUIsUsed("sku_Spinner_2"));
  EXPECT_EQ(calls.writesBegun, 0);
  EXPECT_TRUE(log.lines().empty());
}

TEST(DataManagerSkins, ADisplayNameThatBreaksTheRuleIsRefused) {
  TempFolder folder;
  DataRun run(folder.path());
  DataManager& data = run.data();
  EXPECT_TRUE(data.SetDisplayName("Zoë"));
  // U+202E turns the direction of the text after it, so a label could read differently from what
  // is stored; a letter such as ë is accepted.
  EXPECT_FALSE(data.SetDisplayName("evil\u202Eeman"));
  EXPECT_FALSE(data.SetDisplayName(""));
  EXPECT_EQ(data.GetDisplayName(), "Zoë");
  EXPECT_EQ(PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record->displayName, "Zoë");
}

}  // namespace
}  // namespace whirl
