#include <optional>
#include <vector>

#include "TweenFixture.h"

namespace whirl {
namespace {

// Exact sums: completion falls on the first frame at or after delay + duration from the moment
// the tween was made, whether it was made between frames or in the middle of one.
TEST(Tween, DelayedLinearTweenCompletesOnTheFirstFrameAtOrAfterDelayPlusDuration) {
  struct Row {
    double frame;
    Micros expected;  // from made to completed
  };
  // 3.6 s ends inside the 216th frame of 16667 us; the other frames land on it exactly.
  const Row rows[] = {{1.0 / 60.0, 216 * 16667}, {0.02, 3600000}, {0.05, 3600000}};
  for (const Row& row : rows)
    for (const bool madeInUpdate : {false, true}) {
      TweenWorld w;
      float value = 0.0f;
      std::optional<Micros> made, completed;
      float valueBeforeEnd = -1.0f;
      auto make = [&] {
        made = w.Now();
        w.tweens.To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 3.0)
            .SetDelay(0.6)
            .OnUpdate([&] {
              if (value < 10.0f) valueBeforeEnd = value;
            })
            .OnComplete([&] { completed = w.Now(); });
      };
      if (madeInUpdate) {
        w.Hook().onUpdate = [&] {
          if (!made && w.scene.time().frameCount() == 7) make();
        };
      } else {
        make();
      }
      for (int i = 0; i < 400 && !completed; ++i) w.scene.Frame(row.frame);
      const auto label = ::testing::Message()
                         << "frame " << row.frame << (madeInUpdate ? " made in Update" : "");
      ASSERT_TRUE(made && completed) << label;
      EXPECT_EQ(*completed - *made, row.expected) << label;
      EXPECT_EQ(value, 10.0f) << label;
      EXPECT_GT(valueBeforeEnd, 9.5f) << label;  // it moved right up to the end
    }
}

// Each whole value is shown for the same span: the count-down holds 3 for its whole first
// second, even on frames that land exactly on the second.
TEST(Tween, IntTweenShowsEachValueForItsWholeShareOfTheTime) {
  struct Row {
    int from, to;
    double seconds;
    int loops;
    LoopType loop;
    int (*expected)(int second);  // whole seconds since made, before completion
  };
  const Row rows[] = {
      {3, 0, 3.0, 1, LoopType::Restart, [](int s) { return 3 - s; }},
      {60, 0, 60.0, 1, LoopType::Restart, [](int s) { return 60 - s; }},
      {0, 3, 3.0, 1, LoopType::Restart, [](int s) { return s; }},
      // The way back mirrors the way out: 0 1 2, then 3 2 1, and 0 at the end.
      {0, 3, 3.0, 2, LoopType::Yoyo, [](int s) { return s < 3 ? s : 6 - s; }},
  };
  for (const Row& row : rows) {
    TweenWorld w;
    int shown = row.from;
    bool done = false;
    Micros completedAt = 0;
    w.tweens.To([&] { return shown; }, [&](int v) { shown = v; }, row.to, row.seconds)
        .SetLoops(row.loops, row.loop)
        .OnComplete([&] {
          done = true;
          completedAt = w.Now();
        });
    const auto label = ::testing::Message() << row.from << " to " << row.to << " loops " << row.loops;
    while (!done) {
      w.scene.Frame(0.02);  // lands exactly on every second
      const int second = static_cast<int>(w.Now() / 1000000);
      if (!done) {
        ASSERT_EQ(shown, row.expected(second)) << label << " at " << w.Now() << " us";
      }
    }
    EXPECT_EQ(shown, row.loop == LoopType::Yoyo ? row.from : row.to) << label;
    EXPECT_EQ(completedAt, ToMicros(row.seconds * row.loops)) << label;
  }
}

TEST_F(TweenTest, UnscaledTweenRunsOnWallTimeWhileScaledOneFollowsTheTimeScale) {
  float scaled = 0.0f, unscaled = 0.0f;
  tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0);
  tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0).SetUnscaled();
  scene.time().SetTimeScale(0.0);
  Frames(10, 0.05);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  scene.time().SetTimeScale(2.0);
  Frames(5, 0.05);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesOnTheNextUpdateAndAChainOfThemOnePerFrame) {
  float value = 0.0f;
  int completed = 0;
  std::function<void()> next = [&] {
    if (++completed < 3)
      tweens.To([&] { return value; }, [&](float v) { value = v; }, static_cast<float>(completed + 1), 0.0)
          .OnComplete(next);
  };
  tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.0).OnComplete(next);
  EXPECT_EQ(completed, 0);  // never inside the call that made it
  std::vector<float> perFrame;
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    perFrame.push_back(value);
  }
  EXPECT_EQ(perFrame, (std::vector<float>{1.0f, 2.0f, 3.0f, 3.0f}));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace whirl
