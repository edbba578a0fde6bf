#include "platform/device/Clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/device/DateTimeText.h"
#include "platform/log/Log.h"

namespace whirl {

using namespace std::chrono_literals;

namespace {

Clock::Utc At(std::string_view utcText) { return *DateTimeText::ParseUtc(utcText); }

}  // namespace

TEST(Clock, ASetClockStaysPutUntilAdvanced) {
  Clock clock;
  clock.SetNow(At("2026-12-23 06:45:46"));
  EXPECT_TRUE(clock.isSet());
  EXPECT_EQ(clock.UtcNow(), At("2026-12-23 06:45:46"));
  clock.Advance(24h + 500ms);
  EXPECT_EQ(clock.UtcNow(), At("2026-12-24 06:45:46") + 500ms);
  clock.Advance(-1s);
  EXPECT_EQ(DateTimeText::Format(clock.UtcNow()), "2026-12-24 06:45:45");
}

TEST(Clock, FollowsTheSystemClockUnlessSet) {
  Clock clock;
  const auto before = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
  EXPECT_GE(clock.UtcNow(), before);
  clock.Advance(1h);  // fixes it an hour ahead of the system
  EXPECT_GE(clock.UtcNow(), before + 1h);
  clock.FollowSystem();
  EXPECT_FALSE(clock.isSet());
  EXPECT_LT(clock.UtcNow(), before + 1h);
}

TEST(Clock, LocalTimeIsTheWallClockOfItsZone) {
  Clock clock;
  ASSERT_TRUE(clock.SetZone("Asia/Tokyo"));
  EXPECT_EQ(clock.zoneName(), "Asia/Tokyo");
  clock.SetNow(At("2026-12-23 20:00:00"));
  EXPECT_EQ(DateTimeText::Format(clock.LocalNow()), "2026-12-24 05:00:00");
  EXPECT_EQ(clock.ToUtc(clock.LocalNow()), clock.UtcNow());
}

TEST(Clock, AmbiguousAndSkippedLocalTimesResolveToTheEarlierInstant) {
  Clock clock;
  ASSERT_TRUE(clock.SetZone("Europe/Paris"));
  // 02:30 happens twice on 2026-10-25 (summer time ends) and never on 2026-03-29 (it begins).
  EXPECT_EQ(clock.ToUtc(*DateTimeText::ParseLocal("2026-10-25 02:30:00")), At("2026-10-25 00:30:00"));
  EXPECT_EQ(clock.ToUtc(*DateTimeText::ParseLocal("2026-03-29 02:30:00")), At("2026-03-29 01:00:00"));
}

TEST(Clock, WithoutAMachineZoneLocalTimeIsUtc) {
  LogCapture capture;
  Clock clock([]() -> const date::time_zone* { throw std::runtime_error("no /etc/localtime"); });
  EXPECT_EQ(clock.zoneName(), "UTC");
  EXPECT_EQ(capture.lines().size(), 1u);
  clock.SetNow(At("2026-06-01 12:00:00"));
  EXPECT_EQ(DateTimeText::Format(clock.LocalNow()), "2026-06-01 12:00:00");
  EXPECT_EQ(clock.ToUtc(clock.LocalNow()), clock.UtcNow());
}

TEST(Clock, AnUnknownZoneIsLoggedAndChangesNothing) {
  Clock clock;
  ASSERT_TRUE(clock.SetZone("Etc/UTC"));
  LogCapture capture;
  EXPECT_FALSE(clock.SetZone("Nowhere/Atlantis"));
  EXPECT_EQ(clock.zoneName(), "Etc/UTC");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Warn);
}

}  // namespace whirl
