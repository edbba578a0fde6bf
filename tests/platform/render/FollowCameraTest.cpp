/*
 * Steps a scene through fixed 0.02 s frames and compares where the rig ends up with where it
 * should sit behind its target. RigContext builds the scene, a target and a rig carrying the
 * component, and each test runs one frame first, because that frame makes the initial snap. Only
 * after it do target moves show damping, target changes or paused time.
 */
#include "platform/render/FollowCamera.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace whirl {
namespace {

constexpr double frame = 0.02;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

// A rig pitched 30 degrees down and turned 45 degrees, following a spinner at (4, 0, 2).
struct RigContext {
  // The references below bind to objects inside this scene, and members initialise in declaration
  // order, so the scene has to stay first.
  Scene scene;
  GameObject& spinner = scene.CreateObject("spinner");
  GameObject& rig = scene.CreateObject("rig");
  FollowCamera& follow = rig.AddComponent<FollowCamera>();
  RigContext() {
    spinner.transform().SetPosition({4, 0, 2});
    rig.transform().SetEulerAngles({30, 45, 0});
    follow.targetOffset = {0, 1, 0};
    follow.SetFollow(&spinner);
  }
  glm::vec3 position() const { return rig.transform().position(); }
};

TEST(FollowCamera, SnapsBehindANewTargetAlongItsOwnForwardAxis) {
  RigContext c;
  c.scene.Frame(frame);
  const glm::vec3 lookedAt(4, 1, 2);
  // RigContext sets no distance, so 20 is the component's default. Pitch 30 gives forward.y =
  // -0.5, which puts the rig at y = 1 + 20 * 0.5 = 11.
  ExpectNear(c.position(), lookedAt - c.rig.transform().forward() * 20.0f);
  ExpectNear(glm::normalize(lookedAt - c.position()), c.rig.transform().forward());
  EXPECT_GT(c.position().y, 1.0f) << "pitched down, it sits above the target";
}

TEST(FollowCamera, ClosesOnTheTargetByDampingTimesTheFrame) {
  RigContext c;
  c.scene.Frame(frame);
  const glm::vec3 start = c.position();
  c.spinner.transform().SetPosition({14, 0, 2});  // 10 m to the side
  c.scene.Frame(frame);
  // 6/s over 0.02 s: 12% of the way.
  ExpectNear(c.position(), start + glm::vec3(10, 0, 0) * 0.12f);
  // After 150 steps that each leave 88% of the gap, 0.88^150 is about 5e-9, far below the
  // tolerance.
  c.scene.Advance(3.0, frame);
  ExpectNear(c.position(), c.follow.DesiredPosition(), 1e-3f);

  c.follow.damping = 0.0f;  // no smoothing: it keeps up exactly
  c.spinner.transform().SetPosition({-6, 0, 2});
  c.scene.Frame(frame);
  ExpectNear(c.position(), c.follow.DesiredPosition());
}

TEST(FollowCamera, SnapsWhenTheTargetChangesAndStaysWithoutOne) {
  RigContext c;
  c.scene.Frame(frame);
  GameObject& other = c.scene.CreateObject("other");
  other.transform().SetPosition({-30, 0, 0});
  // This write bypasses SetFollow, so the change has to be noticed during the next frame.
  c.follow.follow = &other;  // assigned directly: a change all the same
  c.scene.Frame(frame);
  ExpectNear(c.position(), c.follow.DesiredPosition());

  c.follow.SetFollow(&c.spinner);
  c.scene.Frame(frame);
  ExpectNear(c.position(), c.follow.DesiredPosition());

  const glm::vec3 before = c.position();
  c.scene.Destroy(c.spinner);
  c.scene.Advance(0.5, frame);
  ExpectNear(c.position(), before);
  c.follow.SetFollow({});
  c.scene.Advance(0.5, frame);
  ExpectNear(c.position(), before);
}

TEST(FollowCamera, HoldsStillWhileGameTimeIsPaused) {
  RigContext c;
  c.scene.Frame(frame);
  const glm::vec3 before = c.position();
  c.spinner.transform().SetPosition({14, 0, 2});
  // At scale 0 the scaled frame time is zero, and the damped step covers none of the 10 m.
  c.scene.time().SetTimeScale(0.0);
  c.scene.Advance(0.5, frame);
  ExpectNear(c.position(), before);
}

}  // namespace
}  // namespace whirl
