/*
 * Checks the frame clock: how BeginFrame turns real seconds into scaled game time and a number of
 * fixed steps due, and how seconds become whole microseconds. The caller runs the steps itself,
 * each between BeginFixedStep and EndFixedStep.
 */
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace whirl {

TEST(Time, FixedStepsFollowGameTimeExactly) {
  Time time;
  int steps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const int due = time.BeginFrame(1.0 / 60.0);
    for (int i = 0; i < due; ++i) {
      time.BeginFixedStep();
      time.EndFixedStep();
    }
    steps += due;
  }
  // One second at 60 fps: 50 steps of 0.02 s, with no drift from the 1/60 rounding.
  EXPECT_EQ(steps, 50);
  // Each frame rounds to 16667 us, so 60 of them make 1.00002 s; the tolerance covers those 20 us.
  EXPECT_NEAR(time.time(), 1.0, 1e-4);
}

TEST(Time, SpansTooLongToCountSaturateInsteadOfWrapping) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double seconds;
    Micros micros;
  } cases[] = {
      {2.5, 2500000},    {-0.25, -250000},
      {1e308, maxSpan},  // llround made this negative: a 1e308 s run ran no time
      {inf, maxSpan},    {ToSeconds(maxSpan) * 2.0, maxSpan},
      {-1e308, 0},       {-inf, 0},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToMicros(c.seconds), c.micros) << c.seconds;
  // Rounding down to a whole second drops less than 1000000 us, which gives the lower bound below.
  const Micros justUnder = ToMicros(std::floor(ToSeconds(maxSpan)));
  EXPECT_GT(justUnder, maxSpan - 1000000);
  EXPECT_LE(justUnder, maxSpan);
}

TEST(Time, LongFramesAreCappedAndStepsLimited) {
  Time time;
  const int steps = time.BeginFrame(5.0);
  EXPECT_DOUBLE_EQ(time.deltaTime(), ToSeconds(Time::maxFrame));
  EXPECT_LE(steps, Time::maxStepsPerFrame);
}

TEST(Time, ZeroScalePausesGameTimeAndPhysics) {
  Time time;
  time.SetTimeScale(0.0);
  EXPECT_EQ(time.BeginFrame(0.05), 0);
  EXPECT_EQ(time.deltaTime(), 0.0);
  EXPECT_DOUBLE_EQ(time.unscaledDeltaTime(), 0.05);
  time.SetTimeScale(-3.0);
  EXPECT_EQ(time.timeScale(), 0.0);
}

TEST(Time, InsideAFixedStepTheClockIsTheFixedClock) {
  Time time;
  // 0.05 s holds two steps of 0.02 s, with 0.01 s left over.
  ASSERT_EQ(time.BeginFrame(0.05), 2);
  time.BeginFixedStep();
  EXPECT_DOUBLE_EQ(time.deltaTime(), 0.02);
  EXPECT_DOUBLE_EQ(time.time(), 0.02);
  time.EndFixedStep();
  EXPECT_DOUBLE_EQ(time.time(), 0.05);
  // Counts steps that were run, not those due: only one of the two was.
  EXPECT_EQ(time.tick(), 1);
}

}  // namespace whirl
