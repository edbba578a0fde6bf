#include "platform/log/Log.h"

#include <gtest/gtest.h>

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
      {"caf\xc3\xa9 \xff", 200, "caf?? ?"},           // UTF-8 or not, no byte above 0x7e
      {std::string_view("a\0b", 3), 200, "a?b"},
      {"abcdef", 6, "abcdef"},
      {"abcdefg", 6, "abcdef..."},
      {"\n\n\n", 2, "??..."},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::Printable(c.text, c.maxLength), c.shown) << c.text;
}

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

}  // namespace whirl
