/*
 * Checks the values a tween passes through on its way: loop legs, delayed and relative starts,
 * transform and vector targets, easing curves and the rotation punch. A test makes a tween, steps
 * the scene in fixed frames, then compares what was written with numbers worked out by hand or by
 * tweeny. Frame counts are tied to durations, as five frames of 0.05 s make a quarter second, so
 * changing one means reworking the other. Table tests build a new TweenWorld per row, so no clock
 * or tween carries over.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <tweeny/easing.h>
#include <glm/gtc/quaternion.hpp>

#include "TweenFixture.h"

namespace whirl {
namespace {

// Values of a 0 -> 1 tween of 1 s legs after each quarter second, and when it completes.
TEST(Tween, LoopsRunEachLegAndYoyoComesBack) {
  struct Row {
    int loops;
    LoopType type;
    std::vector<float> quarters;  // after 0.25 s, 0.5 s, ...; the last is the completion frame
  };
  // A restart loop is already back at 0 on the frame that ends an inner leg, so the first row
  // shows 0 after 1 s and reaches 1 just at completion. With yoyo the number of legs decides where
  // the value rests: two legs end at 0, three at 1.
  const Row rows[] = {
      {2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
      {2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
      {3, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
  };
  for (const Row& row : rows) {
    TweenWorld w;
    float value = 0.0f;
    int completes = 0;
    w.tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0)
        .SetLoops(row.loops, row.type)
        .OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (std::size_t i = 0; i < row.quarters.size(); ++i) {
      // Checked before each batch of frames, so with the check after the loop it pins completion
      // to the last quarter: for two legs, after 1.75 s and by 2 s.
      EXPECT_EQ(completes, 0);
      w.Frames(5, 0.05);
      seen.push_back(value);
    }
    const auto label = ::testing::Message()
                       << row.loops << (row.type == LoopType::Yoyo ? " yoyo" : " restart");
    EXPECT_EQ(seen, row.quarters) << label;
    EXPECT_EQ(completes, 1) << label;
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  float value = 0.0f;
  tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5)
      .SetId("pulse")
      .SetLoops(-1, LoopType::Yoyo);
  // 600 frames of 1/60 s are about 10 s, or 20 legs of 0.5 s. The exact value then hangs on frame
  // time rounding, so its range is checked instead.
  Frames(600);
  EXPECT_TRUE(tweens.IsTweening("pulse"));
  EXPECT_GE(value, 0.0f);
  EXPECT_LE(value, 1.0f);
  EXPECT_EQ(tweens.Kill("pulse"), 1);
}

// The start is whatever the value is when the delay ends, not when the tween was made.
TEST(Tween, StartValueIsReadWhenTheDelayEnds) {
  for (const bool relative : {false, true}) {
    TweenWorld w;
    GameObject& object = w.scene.CreateObject("spinner");
    object.transform().SetPosition({1, 0, 0});
    w.tweens.Move(object.transform(), {0, 0, 2}, 1.0).SetDelay(0.5).SetRelative(relative);
    w.Frames(5, 0.05);
    object.transform().SetPosition({5, 0, 0});  // moved during the delay
    // 0.25 s and 0.75 s make 1 s since creation; less the 0.5 s delay, that is half of the move.
    w.Frames(15, 0.05);                         // half way
    // Absolute runs from (5, 0, 0) to (0, 0, 2), so x halves to 2.5. Relative adds (0, 0, 2) to
    // the start, so x stays 5. A start read at creation would give x = 0.5 and 1.
    const glm::vec3 half = relative ? glm::vec3(5, 0, 1) : glm::vec3(2.5f, 0, 1);
    EXPECT_EQ(object.transform().position(), half) << (relative ? "relative" : "absolute");
    w.Frames(10, 0.05);
    const glm::vec3 end = relative ? glm::vec3(5, 0, 2) : glm::vec3(0, 0, 2);
    EXPECT_EQ(object.transform().position(), end) << (relative ? "relative" : "absolute");
  }
}

TEST_F(TweenTest, TransformHelpersMoveWorldPositionLocalPositionAndScale) {
  GameObject& parent = scene.CreateObject("arena");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale(glm::vec3(2.0f));
  GameObject& mover = scene.CreateObject("mover", &parent.transform());
  GameObject& local = scene.CreateObject("local", &parent.transform());
  GameObject& scaled = scene.CreateObject("scaled", &parent.transform());
  // Move takes a world position, and the parent sits at x = 10 with scale 2, so the local x has to
  // become (0 - 10) / 2 = -5.
  tweens.Move(mover.transform(), {0, 0, 0}, 0.5);
  tweens.LocalMove(local.transform(), {1, 2, 3}, 0.5);
  tweens.Scale(scaled.transform(), 0.5f, 0.5);
  Frames(40);
  EXPECT_NEAR(glm::length(mover.transform().position()), 0.0f, 1e-5f);
  EXPECT_NEAR(mover.transform().localPosition().x, -5.0f, 1e-5f);
  EXPECT_EQ(local.transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(scaled.transform().localScale(), glm::vec3(0.5f));
}

TEST_F(TweenTest, VectorTweensMoveEveryComponent) {
  glm::vec2 offset{0.0f};
  glm::vec4 colour{1, 0, 0, 1};
  tweens.To([&] { return offset; }, [&](const glm::vec2& v) { offset = v; }, glm::vec2(4, -2), 1.0);
  tweens.To([&] { return colour; }, [&](const glm::vec4& v) { colour = v; }, glm::vec4(0, 0, 1, 0), 1.0);
  Frames(10, 0.05);
  EXPECT_EQ(offset, glm::vec2(2, -1));
  EXPECT_EQ(colour, glm::vec4(0.5f, 0, 0.5f, 0.5f));
}

// The curves are tweeny's own: compare at a few points, and through a running tween.
TEST(Ease, CurvesAreTweenysPennerCurves) {
  using E = tweeny::easing;
  struct Row {
    Ease ease;
    float (*curve)(float);
  };
  const Row rows[] = {
      {Ease::InSine, [](float t) { return E::sinusoidalIn.run(t, 0.0f, 1.0f); }},
      {Ease::InOutQuad, [](float t) { return E::quadraticInOut.run(t, 0.0f, 1.0f); }},
      {Ease::OutCubic, [](float t) { return E::cubicOut.run(t, 0.0f, 1.0f); }},
      {Ease::OutExpo, [](float t) { return E::exponentialOut.run(t, 0.0f, 1.0f); }},
      {Ease::InOutCirc, [](float t) { return E::circularInOut.run(t, 0.0f, 1.0f); }},
      {Ease::OutBack, [](float t) { return E::backOut.run(t, 0.0f, 1.0f); }},
      {Ease::OutBounce, [](float t) { return E::bounceOut.run(t, 0.0f, 1.0f); }},
      {Ease::OutElastic, [](float t) { return E::elasticOut.run(t, 0.0f, 1.0f); }},
  };
  for (const Row& row : rows) {
    for (const float t : {0.2f, 0.5f, 0.7f})
      EXPECT_DOUBLE_EQ(EaseAt(row.ease, t), row.curve(t))
          << "ease " << static_cast<int>(row.ease) << " at " << t;

    TweenWorld w;
    float value = 0.0f;
    w.tweens.To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0).SetEase(row.ease);
    w.Frames(5, 0.1);
    // Half way through, the eased fraction scales the distance of 10: OutCubic gives 1 - 0.5^3 =
    // 0.875, so 8.75.
    EXPECT_FLOAT_EQ(value, 10.0f * row.curve(0.5f)) << "ease " << static_cast<int>(row.ease);
  }
}

// Penner's exponential curves never quite reach their ends; a tween still lands exactly.
TEST(Ease, EveryEaseStartsAndEndsExactlyOnItsValues) {
  // Counts through the enum's numeric values, so it relies on Linear being first, InOutElastic
  // last and no gaps between; an ease added after InOutElastic would go untested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(EaseAt(ease, 0.0), 0.0) << "ease " << e;
    EXPECT_EQ(EaseAt(ease, 1.0), 1.0) << "ease " << e;
    TweenWorld w;
    float value = 0.3f;
    w.tweens.To([&] { return value; }, [&](float v) { value = v; }, 0.7f, 1.0).SetEase(ease);
    w.Frames(70);
    EXPECT_EQ(value, 0.7f) << "ease " << e;
  }
}

// Yaw of `rotation` relative to `start`, in degrees, in (-180, 180].
float YawFrom(const glm::quat& start, const glm::quat& rotation) {
  const glm::quat offset = glm::inverse(start) * rotation;
  // For a turn about y alone, y is the sine and w the cosine of half the angle: 30 degrees gives
  // an atan2 of 15, doubled to 30.
  return glm::degrees(2.0f * std::atan2(offset.y, offset.w));
}

TEST(Tween, PunchRotationSwingsAboutTheStartAndEndsExactlyOnIt) {
  struct Row {
    float elasticity;
    float minYaw, maxYaw;  // bounds of the far side
  };
  // Full elasticity swings the icon back past the start by 10 to 30 degrees; with none it may
  // stray below the start by a rounding error of 0.001 degrees.
  const Row rows[] = {{1.0f, -30.0f, -10.0f}, {0.0f, -1e-3f, 0.0f}};
  for (const Row& row : rows) {
    TweenWorld w;
    GameObject& icon = w.scene.CreateObject("icon");
    const glm::quat start = QuatFromEuler({0, 45, 0});
    icon.transform().SetLocalRotation(start);
    bool done = false;
    w.tweens.PunchRotation(icon.transform(), {0, 30, 0}, 1.0, 5, row.elasticity).OnComplete([&] {
      done = true;
    });
    float least = 0.0f, most = 0.0f;
    while (!done) {
      // Steps of 5 ms give about 200 samples over the punch, so the extremes recorded lie close to
      // the real peaks.
      w.Frames(1, 0.005);
      const float yaw = YawFrom(start, icon.transform().localRotation());
      least = std::min(least, yaw);
      most = std::max(most, yaw);
    }
    const auto label = ::testing::Message() << "elasticity " << row.elasticity;
    EXPECT_GT(most, 20.0f) << label;
    EXPECT_LE(most, 30.0f + 1e-3f) << label;
    EXPECT_GE(least, row.minYaw) << label;
    EXPECT_LE(least, row.maxYaw) << label;
    EXPECT_EQ(icon.transform().localRotation(), start) << label;
  }
}

}  // namespace
}  // namespace whirl
