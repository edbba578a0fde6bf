/*
 * Tests the log's three sides: capturing lines in memory, making foreign text fit for one line,
 * and writing to a rotating file. LogCapture objects record lines while they live, and most tests
 * read their results from one. The file log is shared by the whole process, so tests that start it
 * hold a FileLogGuard, and they stop the log themselves before reading what it wrote.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../files/TempFolder.h"

namespace whirl {

TEST(Log, CaptureRecordsTagAndExactMessage) {
  LogCapture capture;
  Log::Info("Data", "File Exists");
  Log::Warn("Boot", "count {} of {}", 2, 3);
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_TRUE(capture.Contains("File Exists", "Data"));
  EXPECT_FALSE(capture.Contains("File Exists", "Boot"));
  EXPECT_EQ(capture.lines()[1].message, "count 2 of 3");
  EXPECT_EQ(capture.lines()[1].level, LogLevel::Warn);
}

TEST(Log, PrintableKeepsPrintableAsciiAndCutsLongText) {
  struct Case {
    std::string_view text;
    std::size_t maxLength;
    std::string shown;
  };
  const Case cases[] = {
      {"https://example.com/a?b=c#d", 200, "https://example.com/a?b=c#d"},
      {"DE\n--flag\r\t", 200, "DE?--flag??"},
      {"\x1b[31mred\x7f", 200, "?[31mred?"},
      {"caf\xc3\xa9 \xff", 200, "caf?? ?"},  // UTF-8 or not, no byte above 0x7e
      {std::string_view("a\0b", 3), 200, "a?b"},
      {"abcdef", 6, "abcdef"},
      {"abcdefg", 6, "abcdef..."},
      {"\n\n\n", 2, "??..."},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::Printable(c.text, c.maxLength), c.shown) << c.text;
}

// Unlike Printable, this keeps enough to recover the original bytes, and quotes and backslashes
// inside are escaped so the end of the text is clear. The limit counts bytes and doesn't split a
// character: in the row with limit 4, "caf" takes 3 and the next character needs 2, so the cut
// falls back to 3.
TEST(Log, QuotedEscapesWhatCouldForgeALineAndKeepsReadableText) {
  struct Case {
    std::string_view text;
    std::size_t maxLength;
    std::string shown;
  };
  const Case cases[] = {
      {"/home/ann/.local/share", 1024, R"("/home/ann/.local/share")"},
      {"/tmp/x\n[00:00:00.000] error [Data] forged", 1024, R"("/tmp/x\n[00:00:00.000] error [Data] forged")"},
      {"a\r\tb\x1b[31m\x7f", 1024, R"("a\r\tb\x1b[31m\x7f")"},
      {"say \"hi\" \\ bye", 1024, R"("say \"hi\" \\ bye")"},     // its ends stay clear
      {"/home/j\xc3\xbcrgen", 1024, "\"/home/j\xc3\xbcrgen\""},  // readable UTF-8 as it is
      {"\xff\xfe", 1024, R"("\xff\xfe")"},
      {"line\xe2\x80\xa8sep", 1024, R"("line\u2028sep")"},  // a line separator is no line break here
      {std::string_view("a\0b", 3), 1024, R"("a\x00b")"},
      {"abcdef", 6, R"("abcdef")"},
      {"abcdefg", 6, R"("abcdef"...)"},
      {"caf\xc3\xa9!", 4, R"("caf"...)"},  // not half of the e
      {"", 0, R"("")"},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::Quoted(c.text, c.maxLength), c.shown) << c.text;
}

// Captures nest: a line written while the inner one lives reaches both, and the outer one goes on
// recording after the inner one has gone.
TEST(Log, CaptureSeesOnlyLinesWrittenWhileAlive) {
  Log::Info("Test", "before");
  LogCapture capture;
  {
    LogCapture inner;
    Log::Info("Test", "during");
    EXPECT_EQ(inner.Count("during"), 1);
  }
  Log::Info("Test", "after");
  EXPECT_FALSE(capture.Contains("before"));
  EXPECT_TRUE(capture.Contains("during"));
  EXPECT_TRUE(capture.Contains("after"));
}

// Closes the log file at the end of a test, so no later test writes into a removed folder.
struct FileLogGuard {
  // Runs on an early return from a failed ASSERT as well. Declare the guard after the TempFolder,
  // so it is destroyed first and the file is closed before its folder is removed.
  ~FileLogGuard() { Log::StopFileLog(); }
};

TEST(LogFile, KeepsPrintedLinesInTheFolderItMakes) {
  TempFolder folder;
  const FileLogGuard guard;
  // Neither "state" nor "logs" exists yet, so missing parents have to be made too.
  ASSERT_TRUE(Log::StartFileLog(folder.path() / "state" / "logs"));
  Log::Info("Data", "File Exists");
  Log::Debug("Data", "below the console level");
  // Stopping here lets the test read the finished file, and makes the next line one that must not
  // appear in it. The guard then stops the log a second time, which has to be harmless.
  Log::StopFileLog();
  Log::Info("Data", "after the file is closed");

  const std::string text = folder.ReadFile("state/logs/whirl.log");
  EXPECT_NE(text.find("info [Data] File Exists\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("below the console level"), std::string::npos) << text;
  EXPECT_EQ(text.find("after the file is closed"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos) << "no colour codes in the file";
}

TEST(LogFile, RotatesIntoAFixedNumberOfFiles) {
  TempFolder folder;
  const FileLogGuard guard;
  // 200 lines of more than 100 bytes each make over 20,000 bytes, against 3 files of 2048, or 6144
  // in all, so the early lines must have been dropped.
  constexpr std::size_t maxBytes = 2048;
  ASSERT_TRUE(Log::StartFileLog(folder.path(), maxBytes, 3));
  const std::string filler(100, 'x');
  for (int i = 0; i < 200; ++i) Log::Info("Fill", "{} {}", i, filler);
  Log::Info("Fill", "last line");
  Log::StopFileLog();

  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"whirl.1.log", "whirl.2.log", "whirl.log"}));
  for (const std::string& name : folder.Names()) {
    EXPECT_LE(std::filesystem::file_size(folder.path() / name), maxBytes) << name;
    EXPECT_EQ(folder.ReadFile(name).find("] info [Fill] 0 "), std::string::npos)
        << "the oldest lines are gone";
  }
  EXPECT_NE(folder.ReadFile("whirl.log").find("last line"), std::string::npos);
}

TEST(LogFile, AFolderThatCannotBeMadeOrIsRelativeGivesOneWarningAndTheConsoleGoesOn) {
  TempFolder folder;
  folder.WriteFile("blocker", "a file where the folder should be");
  const FileLogGuard guard;
  // In turn: a file in the folder's place, a folder below that file, an empty path and a relative
  // one.
  for (const std::filesystem::path& where : {folder.path() / "blocker", folder.path() / "blocker" / "logs",
                                             std::filesystem::path(), std::filesystem::path("logs")}) {
    // A new capture for each path, so that the count of one warning belongs to this attempt alone.
    LogCapture capture;
    EXPECT_FALSE(Log::StartFileLog(where)) << where;
    ASSERT_EQ(capture.lines().size(), 1u) << where;
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warn);
    EXPECT_EQ(capture.lines()[0].tag, "Log");
    EXPECT_NE(capture.lines()[0].message.find(where.string()), std::string::npos)
        << capture.lines()[0].message;
    Log::Info("Test", "still logging");
    EXPECT_TRUE(capture.Contains("still logging"));
  }
  EXPECT_FALSE(std::filesystem::exists("logs")) << "nothing was made in the working folder";
}

}  // namespace whirl
