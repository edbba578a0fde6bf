/*
 * Exercises AtomicFile::Write against real files in a temporary folder, with faults injected
 * through the FileSystemCalls interface. FaultyCalls forwards to the system's calls until a test
 * sets one of its fields, so whatever is not made to fail really happens on disk. The tests then
 * look at three things: the step and errno in the result, the contents of the target, and the
 * names left in the folder. The last part checks that RemoveLeftovers clears the temporaries a
 * crash would leave, and only those of the file it is given.
 */
#include "platform/files/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "TempFolder.h"

namespace whirl {

namespace {

/// The real calls, except that one chosen step fails with a chosen errno, writes can be made short
/// and interrupted, and every call is counted.
class FaultyCalls final : public FileSystemCalls {
 public:
  // None makes no step fail. A test sets this before the write, and the chosen step then fails on
  // every call, not just the first.
  AtomicWriteStep failAt = AtomicWriteStep::None;
  int failErrno = EIO;
  // The default leaves requests at their full size; a small value forces the caller to loop over
  // the rest.
  std::size_t maxChunk = std::numeric_limits<std::size_t>::max();
  // Counts down by one per interrupted write, so the interruptions end and a caller that retries
  // gets through.
  int interruptsLeft = 0;
  bool writeTakesNothing = false;
  /// A crash: the clean-up of a failed write never runs, so its temporary stays.
  bool keepTemporaries = false;
  int writeCalls = 0;

  int MakeTemp(char* pathTemplate) override {
    if (failAt == AtomicWriteStep::CreateTemporary) return Fail();
    return real_.MakeTemp(pathTemplate);
  }
  // The count goes up first, so failed and interrupted calls are included in it. Interruptions
  // come before the zero-byte and short writes, which means no data moves until interruptsLeft has
  // reached 0.
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    ++writeCalls;
    if (failAt == AtomicWriteStep::Write) return Fail();
    if (interruptsLeft > 0) {
      --interruptsLeft;
      errno = EINTR;
      return -1;
    }
    if (writeTakesNothing) return 0;
    return real_.Write(fd, data, std::min(size, maxChunk));
  }
  // The same call flushes both the file and its folder, so the descriptor tells which step this
  // is. Until OpenFolder has run, folderFd_ is -1 and equals no open descriptor, so an earlier
  // sync counts as the file's.
  int Sync(int fd) override {
    const bool folder = fd == folderFd_;
    if (failAt == (folder ? AtomicWriteStep::SyncFolder : AtomicWriteStep::Sync)) return Fail();
    return real_.Sync(fd);
  }
  int Close(int fd) override {
    const int rc = real_.Close(fd);  // the descriptor goes away even when close reports an error
    if (fd != folderFd_ && failAt == AtomicWriteStep::Close) return Fail();
    return rc;
  }
  // A failure returns before the real call, so the target keeps its old bytes and the temporary
  // keeps its name.
  int Rename(const char* from, const char* to) override {
    if (failAt == AtomicWriteStep::Rename) return Fail();
    return real_.Rename(from, to);
  }
  // Reports success without removing anything when temporaries are to be kept, so the writer goes
  // on as if its clean-up had worked.
  int Unlink(const char* path) override { return keepTemporaries ? 0 : real_.Unlink(path); }
  int OpenFolder(const char* path) override {
    if (failAt == AtomicWriteStep::OpenFolder) return Fail();
    folderFd_ = real_.OpenFolder(path);
    return folderFd_;
  }

 private:
  int Fail() {
    errno = failErrno;
    return -1;
  }
  FileSystemCalls& real_ = FileSystemCalls::System();
  int folderFd_ = -1;
};

// One row of the failure table: the step to break, the errno it breaks with, and which contents
// the target must have afterwards.
struct FailureCase {
  AtomicWriteStep step;
  int errorNumber;
  bool renamed;  // the failure comes after the new bytes took the file's place
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in place
// of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << ToString(c.step) << " fails with " << c.errorNumber;
}

class AtomicFileFailure : public ::testing::TestWithParam<FailureCase> {};

}  // namespace

TEST(AtomicFile, ReplacesTheFileAndLeavesNothingElse) {
  TempFolder folder;
  folder.WriteFile("save.json", "old");
  const auto result = AtomicFile::Write(folder.path() / "save.json", "new contents");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(folder.ReadFile("save.json"), "new contents");
  EXPECT_THAT(folder.Names(), ::testing::ElementsAre("save.json"));
}

// The text has 28 bytes. In chunks of 3 it takes (28 + 2) / 3 = 10 writes, and with the 2
// interrupted ones writeCalls must be 12.
TEST(AtomicFile, ShortAndInterruptedWritesAreCompleted) {
  TempFolder folder;
  FaultyCalls calls;
  calls.maxChunk = 3;
  calls.interruptsLeft = 2;
  const std::string bytes = "a longer text than one chunk";
  ASSERT_TRUE(AtomicFile::Write(folder.path() / "f", bytes, calls).ok());
  EXPECT_EQ(folder.ReadFile("f"), bytes);
  EXPECT_EQ(calls.writeCalls, 2 + static_cast<int>((bytes.size() + 2) / 3));
}

// The fake returns 0 without setting errno, so the ENOSPC expected here has to come from
// AtomicFile itself.
TEST(AtomicFile, AWriteThatTakesNothingFailsInsteadOfLooping) {
  TempFolder folder;
  folder.WriteFile("f", "old");
  FaultyCalls calls;
  calls.writeTakesNothing = true;
  const auto result = AtomicFile::Write(folder.path() / "f", "new", calls);
  EXPECT_EQ(result.failedStep, AtomicWriteStep::Write);
  EXPECT_EQ(result.errorNumber, ENOSPC);
  EXPECT_EQ(folder.ReadFile("f"), "old");
  EXPECT_THAT(folder.Names(), ::testing::ElementsAre("f"));
}

TEST_P(AtomicFileFailure, SaysWhichStepFailedAndLeavesNoTemporary) {
  const FailureCase& c = GetParam();
  TempFolder folder;
  folder.WriteFile("save.json", "old");
  FaultyCalls calls;
  calls.failAt = c.step;
  calls.failErrno = c.errorNumber;

  const auto result = AtomicFile::Write(folder.path() / "save.json", "new", calls);

  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.failedStep, c.step);
  EXPECT_EQ(result.errorNumber, c.errorNumber);
  EXPECT_THAT(result.error, ::testing::HasSubstr(ToString(c.step)));
  EXPECT_THAT(result.error, ::testing::HasSubstr(std::strerror(c.errorNumber)));
  // Up to and including the rename a failure must leave the old contents. Once the rename is done
  // the new bytes are in place, and the write is still reported as failed because the folder entry
  // has not been synced.
  EXPECT_EQ(folder.ReadFile("save.json"), c.renamed ? "new" : "old");
  EXPECT_THAT(folder.Names(), ::testing::ElementsAre("save.json"));
}

// Test names may not contain spaces, so the generator strips them from the step's text. Names must
// also be unique, which holds while each step appears once in the list.
INSTANTIATE_TEST_SUITE_P(EveryStep, AtomicFileFailure,
                         ::testing::Values(FailureCase{AtomicWriteStep::CreateTemporary, EACCES, false},
                                           FailureCase{AtomicWriteStep::Write, ENOSPC, false},
                                           FailureCase{AtomicWriteStep::Sync, EIO, false},
                                           FailureCase{AtomicWriteStep::Close, EIO, false},
                                           FailureCase{AtomicWriteStep::Rename, EXDEV, false},
                                           FailureCase{AtomicWriteStep::OpenFolder, EMFILE, true},
                                           FailureCase{AtomicWriteStep::SyncFolder, EIO, true}),
                         [](const auto& param) {
                           std::string name(ToString(param.param.step));
                           std::erase(name, ' ');
                           return name;
                         });

TEST(AtomicFile, AMissingFolderFailsAtCreatingTheTemporary) {
  TempFolder folder;
  const auto result = AtomicFile::Write(folder.path() / "absent" / "f", "x");
  EXPECT_EQ(result.failedStep, AtomicWriteStep::CreateTemporary);
  EXPECT_EQ(result.errorNumber, ENOENT);
}

TEST(AtomicFile, APathWithNoRoomForItsTemporariesIsKnownBeforeAWrite) {
  TempFolder folder;
  EXPECT_TRUE(AtomicFile::CanName(folder.path() / "f"));
  EXPECT_TRUE(AtomicFile::CanName(folder.path() / "absent" / "f")) << "a missing folder is another matter";
  // Here the folder exists, so the failure can only come from the length of the path, unlike the
  // "absent" folder above.
  const std::filesystem::path crowded = folder.NoRoomForAFile();
  std::filesystem::create_directories(crowded);
  EXPECT_FALSE(AtomicFile::CanName(crowded / "f"));
  EXPECT_EQ(AtomicFile::Write(crowded / "f", "x").errorNumber, ENAMETOOLONG);
}

TEST(AtomicFile, LeftoversOfCutOffWritesAreRemovedAndNothingElse) {
  TempFolder folder;
  folder.WriteFile("save.json", "old");
  folder.WriteFile("save.json.tmp-mine", "not a temporary of ours");
  std::filesystem::create_directory(folder.path() / "save.json.tmp-ABCDEF");
  FaultyCalls crash;
  // Failing at the rename leaves a temporary that has already been written, the state a crash just
  // before the rename would leave.
  crash.failAt = AtomicWriteStep::Rename;
  crash.keepTemporaries = true;
  for (const char* name : {"save.json", "save.json", "save.json.bak"})
    ASSERT_FALSE(AtomicFile::Write(folder.path() / name, "half", crash).ok());
  // Three entries made by hand plus three temporaries, two for save.json and one for
  // save.json.bak.
  ASSERT_EQ(folder.Names().size(), 6u);

  // Only the two temporaries of save.json go. The folder named like one, the "-mine" file and the
  // temporary of save.json.bak must stay.
  EXPECT_EQ(AtomicFile::RemoveLeftovers(folder.path() / "save.json"), 2);

  // Names() sorts by byte value, which fixes the indexes below: ".bak" comes before ".tmp", and
  // "ABCDEF" before "mine" because capitals sort first.
  const auto names = folder.Names();
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "save.json");
  EXPECT_THAT(names[1], ::testing::StartsWith("save.json.bak.tmp-"));  // another file's
  EXPECT_EQ(names[2], "save.json.tmp-ABCDEF");
  EXPECT_EQ(names[3], "save.json.tmp-mine");
  EXPECT_EQ(folder.ReadFile("save.json"), "old");
}

}  // namespace whirl
