#include "platform/device/DateTimeText.h"

#include <gtest/gtest.h>

#include "platform/device/Clock.h"

namespace whirl {

using namespace std::chrono_literals;

TEST(DateTimeText, UtcAndLocalTextsRoundTrip) {
  for (const char* text : {"2026-12-23 06:45:46", "1970-01-01 00:00:00", "2024-02-29 23:59:59",
                           "1969-07-20 20:17:40", "9999-12-31 23:59:59"}) {
    const auto utc = DateTimeText::ParseUtc(text);
    const auto local = DateTimeText::ParseLocal(text);
    ASSERT_TRUE(utc && local) << text;
    EXPECT_EQ(DateTimeText::Format(*utc), text);
    EXPECT_EQ(DateTimeText::Format(*local), text);
  }
}

TEST(DateTimeText, AnInstantComesBackToTheSecond) {
  Clock clock;
  ASSERT_TRUE(clock.SetZone("America/Sao_Paulo"));
  clock.SetNow(Clock::Utc(1798094746123456us));
  const auto utc = DateTimeText::ParseUtc(DateTimeText::Format(clock.UtcNow()));
  const auto local = DateTimeText::ParseLocal(DateTimeText::Format(clock.LocalNow()));
  ASSERT_TRUE(utc && local);
  EXPECT_EQ(*utc, std::chrono::floor<std::chrono::seconds>(clock.UtcNow()));
  EXPECT_EQ(clock.ToUtc(*local), *utc);
}

TEST(DateTimeText, AMalformedTextParsesToNothing) {
  for (const char* text : {
           "",
           "2026-12-23",
           "2026-12-23T06:45:46",
           "2026/12/23 06:45:46",
           " 2026-12-23 06:45:46",
           "2026-12-23 06:45:46 ",
           "2026-12-23 06:45:46.5",
           "2026-12-23 6:45:46",
           "2026-02-30 00:00:00",
           "2026-13-01 00:00:00",
           "2026-00-10 00:00:00",
           "2026-12-23 24:00:00",
           "2026-12-23 06:60:00",
           "2026-12-23 06:45:60",
           "abcd-ef-gh ij:kl:mn",
           "+026-12-23 06:45:46",
           "2026-12-23 06:45:4\x01",
       }) {
    EXPECT_FALSE(DateTimeText::ParseUtc(text)) << '"' << text << '"';
    EXPECT_FALSE(DateTimeText::ParseLocal(text)) << '"' << text << '"';
  }
  EXPECT_FALSE(DateTimeText::ParseUtc(std::string_view("2026-12-23\0006:45:46", 19)));
}

}  // namespace whirl
