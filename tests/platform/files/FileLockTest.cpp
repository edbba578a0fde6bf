/*
 * Tests FileLock::TryTake on a real folder, first as a lock that one holder has at a time, then
 * with something else in the place of the lock file. The first test follows ownership through a
 * move and the end of a scope. The parameterised one lets each case put its obstacle in place,
 * then compares the folder's entries before and after the attempt, so a lock that creates
 * something on its way to failing is caught.
 */
#include "platform/files/FileLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "TempFolder.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;

TEST(FileLock, OnlyOneHolderAtATimeAndTheLockComesBackWhenItsHolderGoes) {
  TempFolder folder;
  const auto path = folder.path() / "data.lock";
  {
    FileLock first = FileLock::TryTake(path);
    ASSERT_TRUE(first.held()) << first.error();
    FileLock second = FileLock::TryTake(path);  // a second descriptor contends even in one process
    EXPECT_EQ(second.outcome(), FileLock::Outcome::TakenByAnother);
    // The move must carry the lock along without a gap: a new attempt on the same path is still
    // turned away while "moved" lives.
    FileLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_EQ(FileLock::TryTake(path).outcome(), FileLock::Outcome::TakenByAnother);
  }
  // Both objects went out of scope at the brace, so the lock is free again although its file is
  // still there.
  EXPECT_TRUE(FileLock::TryTake(path).held());
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The file must be readable and writable by its owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

/// Something that is not a lock file of this user's where the lock should be.
struct InTheWayCase {
  const char* name;
  /// The lock's path inside the test's folder.
  const char* lock = "data.lock";
  /// Puts the thing in the lock's place; nothing for a place that cannot be reached.
  void (*leave)(const fs::path& lock) = nullptr;
  /// Root opens any file, so the case cannot happen to it.
  bool onlyForOtherUsers = false;
};
void PrintTo(const InTheWayCase& c, std::ostream* os) { *os << c.name; }

// Lists links as entries of their own, since the iterator doesn't go into linked folders by
// default. Only names are compared, not contents.
std::set<std::string> Everything(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.insert(entry.path().string());
  return names;
}

class FileLockInTheWay : public ::testing::TestWithParam<InTheWayCase> {};

TEST_P(FileLockInTheWay, FailsWithTheReasonAndLeavesEverythingAsItWas) {
  if (GetParam().onlyForOtherUsers && ::geteuid() == 0) GTEST_SKIP() << "root may open any file";
  TempFolder folder;
  const fs::path path = folder.path() / GetParam().lock;
  if (GetParam().leave) GetParam().leave(path);
  const std::set<std::string> before = Everything(folder.path());
  const FileLock lock = FileLock::TryTake(path);
  EXPECT_EQ(lock.outcome(), FileLock::Outcome::Failed);
  // A match at position 0 means the message starts with the quoted path.
  EXPECT_EQ(lock.error().rfind(Log::Quoted(path.string()) + ": ", 0), 0u) << lock.error();
  EXPECT_EQ(Everything(folder.path()), before) << "a failed lock creates or follows nothing";
}

// Opening with permission to create would follow this link and make "elsewhere", which the
// comparison of names would show.
void LinkToNothing(const fs::path& lock) { fs::create_symlink(lock.parent_path() / "elsewhere", lock); }
void LinkToAFile(const fs::path& lock) {
  std::ofstream(lock.parent_path() / "record") << "kept";
  fs::create_symlink(lock.parent_path() / "record", lock);
}
void Folder(const fs::path& lock) { fs::create_directory(lock); }
// Opening a pipe can wait for its other end, so this case also shows that the attempt returns at
// all.
void Pipe(const fs::path& lock) { ::mkfifo(lock.c_str(), 0600); }
void FileOfNoAccess(const fs::path& lock) {
  std::ofstream(lock) << "";
  fs::permissions(lock, fs::perms::none);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileLockInTheWay,
    ::testing::Values(InTheWayCase{"MissingFolder", "absent/data.lock"},
                      InTheWayCase{"LinkToAFileThatIsNotThere", "data.lock", LinkToNothing},
                      InTheWayCase{"LinkToAFile", "data.lock", LinkToAFile},
                      InTheWayCase{"Folder", "data.lock", Folder}, InTheWayCase{"Pipe", "data.lock", Pipe},
                      InTheWayCase{"FileThisUserMayNotOpen", "data.lock", FileOfNoAccess, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace whirl
