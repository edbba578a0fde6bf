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
