/*
 * Starts the game's data over folders whose record is bad, missing, unreadable or immovable, or
 * makes saves fail at a chosen step, then checks the record in memory, the files left and the log.
 * Constructing a DataRun already loads the record and settles the files on disk; Boot then counts
 * the opening, and setters save. A LogCapture must therefore exist before the run whose load it
 * listens to. Faults meant for the load go in through the run's callback, those for later saves
 * are set on the running manager. Where a folder is started again, the earlier run has gone out of
 * scope first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "../platform/files/TempFolder.h"
#include "DataRun.h"
#include "FaultyFileCalls.h"
#include "data/DisplayName.h"
#include "data/PlayerDataJson.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A kept file's name is the old name, a number that rises with each file kept, and the run's start
// time.
constexpr const char* aside = "playerData.json.corrupt-1-20260310T073000Z";  // at MorningOfTheTenth()
constexpr const char* lock = DataManager::lockName;  // beside the record for as long as a run holds it

/// A good record that differs from the shipped one everywhere a test looks.
PlayerData Played() {
  PlayerData record;
  // The shipped record has this false, so the flag alone tells a test which of the two was loaded.
  record.firstOpen = true;
  record.openCount = 9;
  record.coin = 77;
  record.displayName = "Ana";
  record.unlockedSpinnersIDs = {"sku_Spinner_0"};
  return record;
}

// Counts lines, not occurrences: each comparison adds 0 or 1, so a line holding `part` twice still
// counts once.
int LinesContaining(const LogCapture& log, const std::string& part) {
  int count = 0;
  for (const LogLine& line : log.lines()) count += line.message.find(part) != std::string::npos;
  return count;
}

// One content for the record file; `name` becomes the end of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct BadFile {
  const char* name;
  std::string text;
};

// GoogleTest finds this by argument type and prints the short name on a failure instead of the
// whole case, whose text can be over a mebibyte.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Each text must fail to load for its own reason. Truncated is the first 60 bytes of a good
// record, InvalidUtf8 has a lead byte without its continuation byte, and OneMebibyteOfText ends in
// a valid "{}" after 1,048,576 spaces, so its size is what sets it apart.
const auto badFiles = ::testing::Values(
    BadFile{"Empty", ""}, BadFile{"Truncated", PlayerDataJson::ToText(Played()).substr(0, 60)},
    BadFile{"Garbage", "\x89PNG\r\n\x1a\n garbage"}, BadFile{"InvalidUtf8", "{\"displayName\":\"\xC3\x28\"}"},
    BadFile{"TextWhereANumberBelongs", R"({"openCount":"9"})"},
    BadFile{"ThirtyDigitNumber", R"({"coin":123456789012345678901234567890})"},
    BadFile{"DeepNesting", R"({"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}"},
    BadFile{"OneMebibyteOfText", std::string(1 << 20, ' ') + "{}"});

// The outer `param` is GoogleTest's info object and its `param` the case, so this serves every
// case type that has a `name`.
auto Named = [](const auto& param) { return std::string(param.param.name); };

class SaveFileRecovery : public ::testing::TestWithParam<BadFile> {};

// The bad bytes must survive unchanged under the new name, while the backup is copied, not moved,
// into the record's place.
TEST_P(SaveFileRecovery, ABadRecordIsKeptAsideAndTheGoodBackupIsUsed) {
  TempFolder folder;
  const std::string backup = PlayerDataJson::ToText(Played());
  folder.WriteFile("playerData.json", GetParam().text);
  folder.WriteFile("playerData.json.bak", backup);

  LogCapture log;
  DataRun run(folder.path());

  ASSERT_TRUE(run.data().GetIsDone());
  // Compared before Boot, which raises the open count and would make the records differ.
  EXPECT_EQ(run.data().playerData(), Played());
  EXPECT_EQ(folder.ReadFile(aside), GetParam().text);
  EXPECT_EQ(folder.ReadFile("playerData.json"), backup);
  // ElementsAre wants exactly these names in this order, so a leftover temporary would fail it
  // too.
  EXPECT_THAT(folder.Names(), ElementsAre("playerData.json", "playerData.json.bak", aside, lock));
  EXPECT_EQ(LinesContaining(log, "kept aside as playerData.json.corrupt-"), 1);
  run.Boot();  // and the game goes on
  // The backup's count of 9 plus this opening.
  EXPECT_EQ(run.data().GetOpenCount(), 10);
}

// With no backup either, the load writes the shipped record to disk at once; `result()` is
// compared with the file as text.
TEST_P(SaveFileRecovery, WithoutABackupTheShippedRecordIsUsed) {
  TempFolder folder;
  folder.WriteFile("playerData.json", GetParam().text);
  DataRun run(folder.path());
  EXPECT_EQ(folder.ReadFile(aside), GetParam().text);
  EXPECT_EQ(folder.ReadFile("playerData.json"), run.data().result());
  EXPECT_FALSE(run.data().playerData().firstOpen);
  run.Boot();
  // Counting starts from the shipped record: the played one would have given 10.
  EXPECT_EQ(run.data().GetOpenCount(), 1);
}

// Both kept files carry number 1, so the record and its backup are numbered separately.
TEST_P(SaveFileRecovery, ABadBackupIsKeptAsideToo) {
  TempFolder folder;
  folder.WriteFile("playerData.json", GetParam().text);
  folder.WriteFile("playerData.json.bak", GetParam().text);
  DataRun run(folder.path());
  EXPECT_EQ(folder.ReadFile(aside), GetParam().text);
  EXPECT_EQ(folder.ReadFile("playerData.json.bak.corrupt-1-20260310T073000Z"), GetParam().text);
  EXPECT_FALSE(run.data().playerData().firstOpen);  // the shipped record
  // The shipped record also becomes the new backup, so the next start has a good one again.
  EXPECT_EQ(folder.ReadFile("playerData.json.bak"), run.data().result());
}

// Eight contents through three tests make 24 runs.
INSTANTIATE_TEST_SUITE_P(BadFiles, SaveFileRecovery, badFiles, Named);

// The backup is renewed while loading, from the record as the previous run left it. It is
// therefore one start behind, and saves within a run leave it alone.
TEST(SaveFileRecoveryAtStart, TheBackupIsTheRecordOfTheLastStartThatLoaded) {
  TempFolder folder;
  {
    DataRun run(folder.path());
    run.Boot();
  }
  // Read after the first run is gone, so this is the text the second start finds.
  const std::string afterFirst = folder.ReadFile("playerData.json");
  {
    DataRun run(folder.path());
    // Checked before Boot, to show that the load itself renews the backup.
    EXPECT_EQ(folder.ReadFile("playerData.json.bak"), afterFirst);
    run.Boot();
    // Makes the second run's final record differ from the first's, so the last check can tell the
    // two apart.
    run.data().SetCoinCount(300);
  }
  const std::string afterSecond = folder.ReadFile("playerData.json");
  EXPECT_EQ(folder.ReadFile("playerData.json.bak"), afterFirst);  // changes within a run do not touch it
  DataRun third(folder.path());
  EXPECT_EQ(folder.ReadFile("playerData.json.bak"), afterSecond);
}

TEST(SaveFileRecoveryAtStart, AMissingRecordComesBackFromItsBackup) {
  TempFolder folder;
  folder.WriteFile("playerData.json.bak", PlayerDataJson::ToText(Played()));
  LogCapture log;
  DataRun run(folder.path());
  // Matched letter for letter, so the wording here and in the log line must change together.
  EXPECT_TRUE(log.Contains("File is not Exist", "Data"));
  EXPECT_EQ(run.data().playerData(), Played());
  // The recovered record is back on disk after the load alone, with no setter called.
  EXPECT_EQ(folder.ReadFile("playerData.json"), PlayerDataJson::ToText(Played()));
}

// Seven broken records are kept aside one after another, numbered 1 to 7, and only 5, 6 and 7
// remain. The number is one above the loop's `start`, so file 5 holds "broken 4".
TEST(SaveFileRecoveryAtStart, OnlyTheThreeNewestKeptFilesStay) {
  TempFolder folder;
  for (int start = 0; start < 5; ++start) {
    folder.WriteFile("playerData.json", "broken " + std::to_string(start));
    // The run ends with each pass and lets go of the folder before the next pass breaks the record
    // again.
    DataRun run(folder.path(), MorningOfTheTenth() + std::chrono::hours{start});
  }
  // Two more within one second differ by their number only.
  for (int start = 5; start < 7; ++start) {
    folder.WriteFile("playerData.json", "broken " + std::to_string(start));
    // The same moment as the last start of the loop above, so files 5, 6 and 7 share one time
    // stamp.
    DataRun run(folder.path(), MorningOfTheTenth() + std::chrono::hours{4});
  }
  EXPECT_THAT(folder.Names(), ElementsAre("playerData.json", "playerData.json.bak",
                                          "playerData.json.corrupt-5-20260310T113000Z",
                                          "playerData.json.corrupt-6-20260310T113000Z",
                                          "playerData.json.corrupt-7-20260310T113000Z", lock));
  EXPECT_EQ(folder.ReadFile("playerData.json.corrupt-5-20260310T113000Z"), "broken 4");
  EXPECT_EQ(folder.ReadFile("playerData.json.corrupt-7-20260310T113000Z"), "broken 6");
}

// The fourth file has the earliest time but the highest number. Choosing by time would remove the
// file just kept; choosing by number removes file 1 and keeps 2, 3 and 4.
TEST(SaveFileRecoveryAtStart, AClockSetBackNeverRemovesTheFileJustKeptAside) {
  TempFolder folder;
  for (int day = 1; day <= 3; ++day) {
    folder.WriteFile("playerData.json", "broken on day " + std::to_string(day));
    DataRun run(folder.path(), MorningOfTheTenth() + date::days{day});
  }
  folder.WriteFile("playerData.json", "broken after the clock went back");
  LogCapture log;
  DataRun run(folder.path(), MorningOfTheTenth());
  EXPECT_EQ(LinesContaining(log, "kept aside as playerData.json.corrupt-4-20260310T073000Z"), 1);
  EXPECT_EQ(folder.ReadFile("playerData.json.corrupt-4-20260310T073000Z"),
            "broken after the clock went back");
  EXPECT_THAT(folder.Names(), ElementsAre("playerData.json", "playerData.json.bak",
                                          "playerData.json.corrupt-2-20260312T073000Z",
                                          "playerData.json.corrupt-3-20260313T073000Z",
                                          "playerData.json.corrupt-4-20260310T073000Z", lock));
}

/// Something in the record's place that no read makes a file of: a link to `linkTo`, or without
/// one a folder holding a file.
struct NotAFile {
  const char* name;
  // Null stands for the folder case.
  const char* linkTo;
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

class NotAFileInTheRecordsPlace : public ::testing::TestWithParam<NotAFile> {};

// Whatever is in the way must be renamed whole, without following a link or emptying a folder, and
// leave room for a regular file that later saves can replace.
TEST_P(NotAFileInTheRecordsPlace, IsMovedAsideAsItIsAndTheRecordIsSavedAgain) {
  const char* linkTo = GetParam().linkTo;
  TempFolder folder;
  if (linkTo) {
    // A relative target is resolved from the folder holding the link, so "playerData.json" points
    // at itself and "gone.json" at nothing.
    fs::create_symlink(linkTo, folder.path() / "playerData.json");
  } else {
    fs::create_directory(folder.path() / "playerData.json");
    folder.WriteFile("playerData.json/keep", "mine");
  }
  {
    LogCapture log;
    DataRun run(folder.path());
    ASSERT_TRUE(run.data().GetIsDone());
    EXPECT_EQ(LinesContaining(log, "kept aside as playerData.json.corrupt-"), 1);
    if (linkTo)
      EXPECT_EQ(fs::read_symlink(folder.path() / aside), linkTo);
    else
      EXPECT_EQ(folder.ReadFile(std::string(aside) + "/keep"), "mine");
    // symlink_status does not follow links, so a link to a good file would not pass for the
    // record.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / "playerData.json")));
    run.Boot();
    run.data().SetCoinCount(500);
    EXPECT_TRUE(run.data().lastSaveOk());
  }
  // A second start reads the 500 from disk, which shows the save reached the file and not just
  // memory.
  DataRun next(folder.path());
  EXPECT_EQ(next.data().GetCoinCount(), 500);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFileInTheRecordsPlace,
                         ::testing::Values(NotAFile{"FolderWithAFile", nullptr},
                                           NotAFile{"LinkToItself", "playerData.json"},
                                           NotAFile{"LinkToNothing", "gone.json"}),
                         Named);

// The data folder is empty and the shipped record is cut short, so neither record, backup nor
// shipped file can be used.
TEST(SaveFileRecoveryAtStart, ABrokenShippedRecordStillStartsTheGameOnBuiltInValues) {
  TempFolder folder;
  fs::create_directory(folder.path() / "data");
  fs::create_directory(folder.path() / "assets");
  folder.WriteFile("assets/playerData.json", "{\"coin\": ");
  LogCapture log;
  DataRun run(folder.path() / "data", MorningOfTheTenth(), SmallCatalogue(), folder.path() / "assets");
  ASSERT_TRUE(run.data().GetIsDone());
  EXPECT_EQ(LinesContaining(log, "starting from built-in values"), 1);
  EXPECT_EQ(run.data().GetPlayerLevel(), 1);
  EXPECT_EQ(run.data().GetDisplayName(), DisplayName::fallback);
  run.Boot();
  // Parse gives an empty optional for text it rejects, which never equals a record, so this also
  // proves the saved file is readable.
  EXPECT_EQ(PlayerDataJson::Parse(folder.ReadFile("data/playerData.json")).record, run.data().playerData());
}

// A temporary's name ends in ".tmp-" and six characters. "a1B2c3" fits and goes; "notours" has
// seven and a bare ".tmp-" none, so both stay. One file each for record, preferences and settings
// makes the three in the log.
TEST(SaveFileRecoveryAtStart, TemporariesOfAnInterruptedSaveAreCleared) {
  TempFolder folder;
  folder.WriteFile("playerData.json.tmp-a1B2c3", "half a rec");
  folder.WriteFile("playerData.json.tmp-notours", "left alone");
  // The preference store and the settings (in the profile's config folder) write the same way.
  folder.WriteFile("preferences.json.tmp-Zz9yX8", "{\"ha");
  fs::create_directory(folder.path() / "config");
  folder.WriteFile("config/settings.json.tmp-q1W2e3", "{");
  folder.WriteFile("config/settings.json.tmp-", "left alone");
  LogCapture log;
  DataRun run(folder.path());
  EXPECT_EQ(LinesContaining(log, "Removed 3 temporary file(s) left by a save that was cut off"), 1);
  EXPECT_THAT(folder.Names(), ElementsAre("config", "playerData.json", "playerData.json.bak",
                                          "playerData.json.tmp-notours", lock));
  EXPECT_EQ(folder.ReadFile("config/settings.json.tmp-"), "left alone");
  EXPECT_FALSE(fs::exists(folder.path() / "config" / "settings.json.tmp-q1W2e3"));
}

// ---- files that cannot be read or moved -------------------------------------------------------

struct UnreadableCase {
  const char* name;
  /// Where reading the record fails; None: the record is a link to /proc/self/mem, a real file
  /// whose every read fails.
  ReadStep step;
  // The error whose text the log must show. In the link case no fault is set for the record; the
  // system itself gives the error.
  int error;
  bool backupUnreadable;  // as the record; the game then runs on the shipped record
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableFiles : public ::testing::TestWithParam<UnreadableCase> {};

// An unreadable file may still be good, so it is neither renamed nor replaced. The game plays on
// from the next source in memory, and saves are refused.
TEST_P(UnreadableFiles, AreNeitherMovedNorSavedOverAndTheGameRunsOnTheNextSource) {
  const UnreadableCase& c = GetParam();
  TempFolder folder;
  PlayerData older = Played();
  // Coins of 12 against the record's 77 show which file was loaded.
  older.coin = 12;
  const std::string record = PlayerDataJson::ToText(Played());
  const std::string backup = PlayerDataJson::ToText(older);
  const fs::path recordPath = folder.path() / "playerData.json";
  if (c.step == ReadStep::None)
    fs::create_symlink("/proc/self/mem", recordPath);
  else
    folder.WriteFile("playerData.json", record);
  folder.WriteFile("playerData.json.bak", backup);
  FaultyFileCalls calls;
  calls.readFailsAt = c.step;
  calls.readErrno = c.error;
  // The link fails by itself, so only ordinary files are listed for the fake calls to refuse.
  if (c.step != ReadStep::None) calls.unreadable.push_back(recordPath);
  if (c.backupUnreadable) calls.unreadable.push_back(folder.path() / "playerData.json.bak");

  LogCapture log;
  // The third and fourth arguments must be given to reach the fifth, the callback that puts the
  // faults in place before the load reads anything.
  DataRun run(folder.path(), MorningOfTheTenth(), SpinnerMarketList::Load(AppPaths::SourceAssetsDir()).list,
              AppPaths::SourceAssetsDir(), [&](DataManager& data) { data.fileSystemCalls = &calls; });
  ASSERT_TRUE(run.data().GetIsDone());
  // One log line for each unreadable file, and each line names the error.
  const int unreadable = c.backupUnreadable ? 2 : 1;
  EXPECT_EQ(LinesContaining(log, "could not be read"), unreadable);
  EXPECT_EQ(LinesContaining(log, std::strerror(c.error)), unreadable);
  if (c.backupUnreadable)
    EXPECT_FALSE(run.data().playerData().firstOpen);  // the shipped record
  else
    EXPECT_EQ(run.data().playerData(), older);
  run.Boot();
  run.data().SetCoinCount(500);

  // The setter changes memory all the same; only the write is refused.
  EXPECT_FALSE(run.data().lastSaveOk());
  EXPECT_EQ(run.data().GetCoinCount(), 500);
  if (c.step == ReadStep::None)
    EXPECT_EQ(fs::read_symlink(recordPath), "/proc/self/mem");
  else
    EXPECT_EQ(folder.ReadFile("playerData.json"), record);
  // The load does not renew the backup here, and later saves leave it alone too.
  EXPECT_EQ(folder.ReadFile("playerData.json.bak"), backup);
  EXPECT_THAT(folder.Names(), ElementsAre("playerData.json", "playerData.json.bak", lock));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFiles,
    ::testing::Values(UnreadableCase{"RecordRefusedAtOpen", ReadStep::Open, EACCES, false},
                      UnreadableCase{"RecordFailingToRead", ReadStep::Read, EIO, false},
                      UnreadableCase{"RecordLinkedToAFileThatFailsEveryRead", ReadStep::None, EIO, false},
                      UnreadableCase{"RecordAndBackupFailingToRead", ReadStep::Read, EIO, true}),
    Named);

// This record can be read but not renamed. Saving would destroy the one copy of its text, so the
// backup is used in memory and every save is refused.
TEST(SaveFileRecoveryAtStart, ARecordThatCannotBeMovedAsideIsNeverSavedOver) {
  TempFolder folder;
  folder.WriteFile("playerData.json", "{\"coin\": ");
  folder.WriteFile("playerData.json.bak", PlayerDataJson::ToText(Played()));
  FaultyFileCalls calls;
  calls.failRenamesOf = folder.path() / "playerData.json";
  LogCapture log;
  DataRun run(folder.path(), MorningOfTheTenth(), SpinnerMarketList::Load(AppPaths::SourceAssetsDir()).list,
              AppPaths::SourceAssetsDir(), [&](DataManager& data) { data.fileSystemCalls = &calls; });

  EXPECT_EQ(LinesContaining(log, "could not be moved aside"), 1);
  EXPECT_EQ(run.data().playerData(), Played());
  run.Boot();
  run.data().SetCoinCount(500);

  EXPECT_FALSE(run.data().lastSaveOk());
  // Only more than zero is asked, since Boot may have tried to save as well as the setter.
  EXPECT_GT(run.data().failedSaves(), 0) << "each refused save counts";
  EXPECT_EQ(folder.ReadFile("playerData.json"), "{\"coin\": ");
  EXPECT_THAT(folder.Names(), ElementsAre("playerData.json", "playerData.json.bak", lock));
}

TEST(SaveFileRecoveryAtStart, ADataFolderWithNoRoomForTheRecordSaysSoAndRunsFromMemory) {
  TempFolder folder;
  LogCapture log;
  DataRun run(folder.NoRoomForAFile());
  run.Boot();
  run.data().SetCoinCount(500);

  EXPECT_EQ(LinesContaining(log, "is too long to hold the record's files; this copy runs without saving"), 1);
  // Neither a file in the way nor a lock in the way: there is nothing there.
  EXPECT_EQ(LinesContaining(log, "would not load"), 0);
  EXPECT_EQ(LinesContaining(log, "could not be read"), 0);
  EXPECT_EQ(LinesContaining(log, "lock cannot be taken"), 0);
  // With no room for any file there can be no lock, so the run does not own the folder.
  EXPECT_FALSE(run.data().ownsDataFolder());
  EXPECT_EQ(run.data().GetCoinCount(), 500);
  EXPECT_GT(run.data().failedSaves(), 0);
}

// ---- failed saves ------------------------------------------------------------------------------

/// A step of a save, and the error it fails with.
struct StepAndError {
  AtomicWriteStep step;
  int error;
};
// Test names allow no spaces, so they are taken out of the step's text. The error must be one
// glibc knows: strerrorname_np returns null for others, and a null cannot be appended to a string.
std::string Name(const StepAndError& c) {
  std::string name(ToString(c.step));
  std::erase(name, ' ');
  return name + "_" + strerrorname_np(c.error);
}
void PrintTo(const StepAndError& c, std::ostream* os) { *os << Name(c); }

class SaveFailure : public ::testing::TestWithParam<StepAndError> {};

TEST_P(SaveFailure, LeavesThePreviousRecordAndTheNextSetterSavesEverything) {
  const auto [step, error] = GetParam();
  TempFolder folder;
  DataRun run(folder.path());
  run.Boot();
  DataManager& data = run.data();
  // Read after Boot, so the expected text already includes this run's opening.
  const std::string before = folder.ReadFile("playerData.json");
  const std::string backup = folder.ReadFile("playerData.json.bak");
  // These two steps come after the rename, so the new record is already in place when they fail;
  // every earlier step must leave the old file as it was.
  const bool renamed = step == AtomicWriteStep::OpenFolder || step == AtomicWriteStep::SyncFolder;

  FaultyFileCalls calls;
  calls.failAt = step;
  calls.failErrno = error;
  data.fileSystemCalls = &calls;
  LogCapture log;
  EXPECT_EQ(data.failedSaves(), 0);
  data.SetCoinCount(250);

  EXPECT_FALSE(data.lastSaveOk());
  EXPECT_EQ(data.failedSaves(), 1);
  EXPECT_EQ(data.GetCoinCount(), 250);  // the record in memory stays current
  EXPECT_EQ(LinesContaining(log, "Record not saved"), 1);
  EXPECT_THAT(log.lines().back().message, HasSubstr(std::string(ToString(step))));
  EXPECT_THAT(log.lines().back().message, HasSubstr(std::strerror(error)));
  // A failed save must also clear away its own temporary.
  EXPECT_THAT(folder.Names(), ElementsAre("playerData.json", "playerData.json.bak", lock));
  EXPECT_EQ(folder.ReadFile("playerData.json.bak"), backup);
  if (renamed) {
    // The new record took the old one's place before the folder step failed; only its
    // durability is unconfirmed, and it is whole.
    EXPECT_EQ(PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record, data.playerData());
  } else {
    EXPECT_EQ(folder.ReadFile("playerData.json"), before);
  }

  calls.failAt = AtomicWriteStep::None;
  // Gold is the only value set here, yet the 250 coins from the failed save must reach the file
  // too, because each save writes the whole record.
  data.SetGold(3);
  EXPECT_TRUE(data.lastSaveOk());
  const auto saved = PlayerDataJson::Parse(folder.ReadFile("playerData.json")).record;
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->coin, 250);
  EXPECT_EQ(saved->gold, 3);
  EXPECT_EQ(data.failedSaves(), 1) << "a save that worked is not counted";

  // Behind the game, a failure counts once the writer reports it. (Fresh calls: the first ones
  // take a reused descriptor for the folder they opened.)
  FaultyFileCalls behind;
  behind.failAt = step;
  behind.failErrno = error;
  data.fileSystemCalls = &behind;
  data.SetSavesBehind(true);
  data.SetGold(4);
  // The writer works on another thread, so the count can only be checked once the flush has waited
  // for its result.
  data.FlushSaves();
  // One failure from the direct save and one from behind; the good save between them adds nothing.
  EXPECT_EQ(data.failedSaves(), 2);
}

/// A full disk and a failing disk at every step of a save, and the ways a rename is refused.
std::vector<StepAndError> SaveFaults() {
  std::vector<StepAndError> faults;
  for (const AtomicWriteStep step : {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                     AtomicWriteStep::Sync, AtomicWriteStep::Close, AtomicWriteStep::Rename,
                                     AtomicWriteStep::OpenFolder, AtomicWriteStep::SyncFolder})
    for (const int error : {ENOSPC, EIO}) faults.push_back({step, error});
  // Seven steps with two errors each, plus these four for the rename, make 18 cases. None of the
  // four repeats an error above, which keeps the test names unique.
  for (const int error : {EXDEV, EACCES, EBUSY, EROFS}) faults.push_back({AtomicWriteStep::Rename, error});
  return faults;
}

// These cases have no `name` field, so their names are built from step and error.
INSTANTIATE_TEST_SUITE_P(EveryStep, SaveFailure, ::testing::ValuesIn(SaveFaults()),
                         [](const auto& param) { return Name(param.param); });

TEST(SaveFailureAtStart, ShortWritesStillSaveTheWholeRecord) {
  TempFolder folder;
  DataRun run(folder.path());
  FaultyFileCalls calls;
  // Each write call takes at most 7 bytes, far less than a record, so the save must go on from
  // where the last write stopped until all is written.
  calls.maxChunk = 7;
  run.data().fileSystemCalls = &calls;
  run.Boot();
  EXPECT_TRUE(run.data().lastSaveOk());
  EXPECT_EQ(folder.ReadFile("playerData.json"), PlayerDataJson::ToText(run.data().playerData()));
}

}  // namespace
}  // namespace whirl
