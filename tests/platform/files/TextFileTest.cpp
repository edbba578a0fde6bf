/*
 * Tests TextFile::Read and ReadAsset: the bytes they return, and the error, step, errno and
 * message they give when there is no text. Cases that a real file can produce use real files,
 * links and permissions. The others go through ReadFaults, which passes calls on to the system but
 * can refuse the open, shorten or interrupt reads, or break a chosen one. It also keeps a balance
 * of open descriptors, so a test can tell that each one was closed on success and on failure
 * alike.
 */
#include "platform/files/TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "TempFolder.h"
#include "platform/files/AssetPath.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

/// The real calls, but reads are cut short, interrupted or made to fail as a test says.
class ReadFaults final : public FileSystemCalls {
 public:
  /// Open fails with this errno when not 0.
  int openErrno = 0;
  /// The most bytes one read returns.
  std::size_t chunk = std::numeric_limits<std::size_t>::max();
  /// Every other read is interrupted by a signal before it reads anything.
  bool interrupted = false;
  /// This read (counting from 0, interrupted ones too) fails with EIO; -1: none.
  int failingRead = -1;
  // Goes up on a successful open and down on every close, so 0 at the end means they match and a
  // negative value means a close without an open.
  int openFiles = 0;

  int OpenToRead(const char* path) override {
    if (openErrno != 0) return Fail(openErrno);
    const int fd = real_.OpenToRead(path);
    openFiles += fd >= 0;
    return fd;
  }
  // Interrupted reads use up a number too. With "interrupted" set, reads 0, 2, 4 and so on return
  // EINTR and the odd ones reach the file, so a reader that retries always gets on. The check for
  // failingRead comes first and wins when both apply to the same read.
  ssize_t Read(int fd, void* data, std::size_t size) override {
    const int read = reads_++;
    if (read == failingRead) return Fail(EIO);
    if (interrupted && read % 2 == 0) return Fail(EINTR);
    return real_.Read(fd, data, std::min(size, chunk));
  }
  int Close(int fd) override {
    --openFiles;
    return real_.Close(fd);
  }
  int MakeTemp(char* pathTemplate) override { return real_.MakeTemp(pathTemplate); }
  ssize_t Write(int fd, const void* data, std::size_t size) override { return real_.Write(fd, data, size); }
  int Sync(int fd) override { return real_.Sync(fd); }
  int Rename(const char* from, const char* to) override { return real_.Rename(from, to); }
  int Unlink(const char* path) override { return real_.Unlink(path); }
  int OpenFolder(const char* path) override { return real_.OpenFolder(path); }

 private:
  static int Fail(int error) {
    errno = error;
    return -1;
  }
  FileSystemCalls& real_ = FileSystemCalls::System();
  int reads_ = 0;
};

}  // namespace

// The carriage return must survive, so reading may not translate line ends.
TEST(TextFile, ReadsBytesAsTheyAre) {
  TempFolder folder;
  folder.WriteFile("a.txt", "line one\r\nline two\n");
  const auto result = TextFile::Read(folder.path() / "a.txt");
  ASSERT_TRUE(result.ok()) << result.message;
  EXPECT_EQ(result.text, "line one\r\nline two\n");
  EXPECT_TRUE(result.message.empty());
}

TEST(TextFile, SaysWhyThereIsNoText) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "sub");
  folder.WriteFile("plain", "x");
  // The link's target is its own name, so resolving it never ends and the system reports ELOOP.
  std::filesystem::create_symlink("loop", folder.path() / "loop");

  // A path that goes through a plain file counts as missing, with ENOENT, just like an absent one.
  // A folder gives no step and no errno, because no call failed: it was looked up and turned out
  // to be the wrong kind.
  const struct {
    std::filesystem::path path;
    FileError error;
    ReadStep step;
    int errorNumber;
  } cases[] = {
      {folder.path() / "absent.json", FileError::Missing, ReadStep::LookUp, ENOENT},
      {folder.path() / "sub", FileError::NotRegularFile, ReadStep::None, 0},
      {folder.path() / "plain" / "below", FileError::Missing, ReadStep::LookUp, ENOENT},
      {folder.path() / "loop", FileError::NotRegularFile, ReadStep::LookUp, ELOOP},
      // A regular file whose every read fails: the kernel refuses to read this one at offset 0.
      {"/proc/self/mem", FileError::Unreadable, ReadStep::Read, EIO},
  };
  for (const auto& c : cases) {
    const auto result = TextFile::Read(c.path);
    EXPECT_FALSE(result.ok()) << c.path;
    EXPECT_EQ(result.error, c.error) << c.path;
    EXPECT_EQ(result.failedStep, c.step) << c.path;
    EXPECT_EQ(result.errorNumber, c.errorNumber) << c.path;
    EXPECT_NE(result.message.find(c.path.string()), std::string::npos) << result.message;
    // Messages for a missing file are not held to carry the system's text; the other errno values
    // are.
    if (c.errorNumber != 0 && c.errorNumber != ENOENT) {
      EXPECT_NE(result.message.find(std::strerror(c.errorNumber)), std::string::npos) << result.message;
    }
    EXPECT_TRUE(result.text.empty());
  }
}

TEST(TextFile, ReadsWholeThroughShortAndInterruptedReads) {
  TempFolder folder;
  std::string text;
  // Comes to 48,890 bytes: 10 lines of 7 bytes, 90 of 8, 900 of 9 and 4000 of 10. At 1000 bytes a
  // read that takes at least 49 successful reads, each with an interrupted one before it.
  for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + "\n";  // past the first chunk
  folder.WriteFile("a.txt", text);
  ReadFaults calls;
  calls.chunk = 1000;
  calls.interrupted = true;
  const auto result = TextFile::Read(folder.path() / "a.txt", calls);
  ASSERT_TRUE(result.ok()) << result.message;
  EXPECT_EQ(result.text, text);
  EXPECT_EQ(calls.openFiles, 0);
}

TEST(TextFile, AFailingOpenOrReadGivesItsStepAndErrnoAndNoText) {
  TempFolder folder;
  // Three times the chunk set below, so failing read 1 strikes after the first 1000 bytes have
  // arrived and shows that partial text is thrown away.
  folder.WriteFile("a.txt", std::string(3000, 'x'));
  const struct {
    const char* name;
    int openErrno;
    int failingRead;
    ReadStep step;
    int errorNumber;
  } cases[] = {
      {"OpenRefused", EACCES, -1, ReadStep::Open, EACCES},
      {"NoFileDescriptorLeft", EMFILE, -1, ReadStep::Open, EMFILE},
      {"FirstRead", 0, 0, ReadStep::Read, EIO},
      {"AfterPartOfTheFile", 0, 1, ReadStep::Read, EIO},
  };
  for (const auto& c : cases) {
    ReadFaults calls;
    calls.openErrno = c.openErrno;
    calls.failingRead = c.failingRead;
    calls.chunk = 1000;
    const auto result = TextFile::Read(folder.path() / "a.txt", calls);
    EXPECT_EQ(result.error, FileError::Unreadable) << c.name;
    EXPECT_EQ(result.failedStep, c.step) << c.name;
    EXPECT_EQ(result.errorNumber, c.errorNumber) << c.name;
    // The whole message is compared, so its wording, the quoting of the path and the order of its
    // parts are fixed here.
    EXPECT_EQ(result.message, "cannot " + std::string(ToString(c.step)) + " " +
                                  Log::Quoted((folder.path() / "a.txt").string()) + ": " +
                                  std::strerror(c.errorNumber))
        << c.name;
    EXPECT_TRUE(result.text.empty()) << c.name;
    // Holds for the refused opens as well: closing a descriptor that was never obtained would make
    // this -1.
    EXPECT_EQ(calls.openFiles, 0) << c.name;
  }
}

TEST(TextFile, AnUnreadableFileIsReportedAsSuch) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder folder;
  folder.WriteFile("secret", "x");
  std::filesystem::permissions(folder.path() / "secret", std::filesystem::perms::none);
  EXPECT_EQ(TextFile::Read(folder.path() / "secret").error, FileError::Unreadable);
}

// The assets folder in the loop is Languages, so outside.txt really exists one level up and a path
// that got out would find it. "a/../../outside.txt" shows that the path is judged as a whole, not
// by its first part. The backslash form is refused too, although a backslash is an ordinary
// character in a POSIX file name.
TEST(TextFile, AssetsAreReadFromInsideTheirFolderOnly) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "Languages");
  folder.WriteFile("Languages/en.json", "{}");
  folder.WriteFile("outside.txt", "secret");
  const auto assets = folder.path() / "Languages";

  EXPECT_EQ(TextFile::ReadAsset(folder.path(), "Languages/en.json").text, "{}");
  EXPECT_EQ(TextFile::ReadAsset(folder.path(), "./Languages/en.json").text, "{}");
  for (const char* refused :
       {"../outside.txt", "a/../../outside.txt", "..", "/etc/passwd", "", "..\\outside.txt"}) {
    const auto result = TextFile::ReadAsset(assets, refused);
    EXPECT_EQ(result.error, FileError::OutsideFolder) << refused;
    EXPECT_NE(result.message.find("inside the assets folder"), std::string::npos);
  }
  // A name that stays inside but doesn't exist must be told apart from one that leaves the folder.
  EXPECT_EQ(TextFile::ReadAsset(folder.path(), "nope.json").error, FileError::Missing);
}

TEST(AssetPath, RefusesANulByte) {
  // The explicit length of 7 keeps the bytes after the NUL in the view; without it the view would
  // end at "a" and the case would test nothing.
  EXPECT_FALSE(AssetPath::Join("/assets", std::string_view("a\0/../x", 7)));
  EXPECT_EQ(AssetPath::Join("/assets", "a/b.txt"), std::filesystem::path("/assets/a/b.txt"));
}

}  // namespace whirl
