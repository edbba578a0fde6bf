/*
 * Steps a small scene frame by frame and checks which points a trail keeps, by age, by distance,
 * by capacity and by whether it may record at all. Each test builds a fresh context, sets the
 * speed and limits first, runs frames, then reads the points back. Index 0 is the oldest point and
 * the last index the newest.
 */
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

// Moves its object at a steady velocity in game time.
struct Mover : Component {
  glm::vec3 velocity{0.0f};
  void Update() override {
    transform().SetPosition(transform().position() +
                            velocity * static_cast<float>(scene().time().deltaTime()));
  }
};

// Members initialise in declaration order and the references are taken from the ones above them,
// so the scene must stay first and the object ahead of its components.
struct TrailContext {
  Scene scene;
  GameObject& object = scene.CreateObject("spinner");
  Mover& mover = object.AddComponent<Mover>();
  TrailRenderer& trail = object.AddComponent<TrailRenderer>();
};

TEST(TrailRenderer, KeepsEachPointForItsTimeInGameTime) {
  TrailContext c;
  c.mover.velocity = {12.0f, 0, 0};
  for (int frame = 0; frame < 50; ++frame) c.scene.Frame(0.02);
  // Points younger than 0.5 s: this frame's and the 24 before it.
  ASSERT_EQ(c.trail.pointCount(), 25);
  EXPECT_FLOAT_EQ(c.trail.AgeOf(0), 0.48f);
  // Exact equality holds only if the trail records after the mover has run in the same frame.
  EXPECT_EQ(c.trail.point(24).position, c.object.transform().position());

  c.scene.time().SetTimeScale(0.0);  // paused: nothing ages
  // One second is twice the points' 0.5 s life, so ageing by real time would empty the trail here.
  c.scene.Advance(1.0);
  EXPECT_EQ(c.trail.pointCount(), 25);
  c.scene.time().SetTimeScale(1.0);
  c.mover.velocity = glm::vec3(0.0f);
  c.scene.Advance(0.5);
  EXPECT_LE(c.trail.pointCount(), 1) << "a still object leaves no ribbon";
}

TEST(TrailRenderer, AHeadlessWorldRecordsNothing) {
  TrailContext c;
  RenderWorld::Of(c.scene).effectsShown = false;
  c.mover.velocity = {12.0f, 0, 0};
  c.scene.Advance(0.5);
  EXPECT_EQ(c.trail.pointCount(), 0);
}

TEST(TrailRenderer, RecordsAPointOnlyAfterMovingTheMinimumDistance) {
  TrailContext c;
  c.trail.minVertexDistance = 0.1f;
  c.mover.velocity = {0, 0, 4.5f};  // 0.075 m a frame: a point every other frame
  c.scene.Advance(0.4);
  ASSERT_GT(c.trail.pointCount(), 5);
  // One frame covers 0.075 m, too little, and two cover 0.15 m, so each gap lies between the
  // limits; a point every third frame would give 0.225 m and fail.
  for (int i = 1; i < c.trail.pointCount(); ++i) {
    const float gap = glm::distance(c.trail.point(i).position, c.trail.point(i - 1).position);
    EXPECT_GE(gap, 0.1f) << i;
    EXPECT_LT(gap, 0.2f) << i;
  }
}

TEST(TrailRenderer, ARingFullOfPointsKeepsTheNewest) {
  TrailContext c;
  // With so long a life no point ages out, which leaves capacity as the only limit.
  c.trail.time = 100.0f;
  c.mover.velocity = {6.0f, 0, 0};
  c.trail.minVertexDistance = 0.0f;  // a point every frame
  for (int frame = 0; frame < TrailRenderer::maxPoints + 40; ++frame) c.scene.Frame(0.02);
  ASSERT_EQ(c.trail.pointCount(), TrailRenderer::maxPoints);
  EXPECT_EQ(c.trail.point(TrailRenderer::maxPoints - 1).position, c.object.transform().position());
  // 0.12 m a frame: the oldest kept point is maxPoints - 1 frames behind.
  EXPECT_NEAR(c.trail.point(0).position.x,
              c.object.transform().position().x - 0.12f * (TrailRenderer::maxPoints - 1), 1e-3f);
}

TEST(TrailRenderer, RecordsNothingWhileNotEmittingOrHidden) {
  TrailContext c;
  const RenderWorld& world = RenderWorld::Of(c.scene);
  c.mover.velocity = {12.0f, 0, 0};
  c.scene.Advance(0.2);
  ASSERT_GT(c.trail.pointCount(), 5);

  c.trail.emitting = false;
  c.scene.Advance(0.2);
  // The newest point dates from before the switch and has aged about 0.2 s.
  EXPECT_GT(c.trail.AgeOf(c.trail.pointCount() - 1), 0.19f) << "no new point";
  c.scene.Advance(0.4);
  EXPECT_EQ(c.trail.pointCount(), 0) << "the old ones aged away";

  c.trail.emitting = true;
  c.scene.Advance(0.2);
  EXPECT_EQ(world.trails(), std::vector<TrailRenderer*>{&c.trail});
  c.trail.SetEnabled(false);
  EXPECT_TRUE(world.trails().empty());
  // The object moves on 2.4 m while hidden.
  c.scene.Advance(0.2);
  c.trail.SetEnabled(true);
  EXPECT_EQ(c.trail.pointCount(), 0) << "shown again, it does not bridge the hidden stretch";
  c.scene.Advance(0.1);
  EXPECT_GT(c.trail.pointCount(), 0);
  c.trail.Clear();
  EXPECT_EQ(c.trail.pointCount(), 0);
}

}  // namespace
}  // namespace whirl
