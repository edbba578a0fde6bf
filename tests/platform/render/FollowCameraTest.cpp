/*
 * Checks a rig that places itself 20 m behind a look point, along its own forward axis. The look
 * point is the target's position plus an offset, shifted by lead and lean and kept above a lowest
 * height. DesiredPosition gives the place that belongs to it, and a frame either snaps the rig
 * there or covers part of the way. It snaps when first placed and when its target changes, unless
 * told to glide, so the tests of easing run one frame first to place the rig.
 */
#include "platform/render/FollowCamera.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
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
  // The target's position plus targetOffset: (4, 0, 2) + (0, 1, 0). The distance of 20 is the
  // component's own default, as RigContext does not set it.
  const glm::vec3 lookedAt(4, 1, 2);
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
  // Each frame leaves 88% of the gap, so after 150 frames practically nothing remains of the 8.8 m
  // still to go.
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
  // No setter runs here, so the component has to notice by itself that the field differs from the
  // target it followed last.
  c.follow.follow = &other;  // assigned directly: a change all the same
  c.scene.Frame(frame);
  ExpectNear(c.position(), c.follow.DesiredPosition());

  c.follow.SetFollow(&c.spinner);
  c.scene.Frame(frame);
  ExpectNear(c.position(), c.follow.DesiredPosition());

  const glm::vec3 before = c.position();
  // A destroyed target and an empty one are treated alike: the rig stays where it stands.
  c.scene.Destroy(c.spinner);
  c.scene.Advance(0.5, frame);
  ExpectNear(c.position(), before);
  c.follow.SetFollow({});
  c.scene.Advance(0.5, frame);
  ExpectNear(c.position(), before);
}

TEST(FollowCamera, LooksAheadOfTheTargetAndPartOfTheWayTowardASecondPoint) {
  // Turned 45 degrees: ahead and across are the diagonals of the ground.
  const glm::vec3 ahead = glm::normalize(glm::vec3(1, 0, 1));
  const glm::vec3 across = glm::normalize(glm::vec3(1, 0, -1));
  const glm::vec3 plain(4, 1, 2);  // the spinner and the target offset
  struct Case {
    std::string name;
    float lead;
    glm::vec2 lean;
    bool toward;
    glm::vec3 looked;
  };
  // The second point is 6 m ahead and 4 m across, so lean.y = 0.5 adds 3 m ahead and lean.x = 0.25
  // adds 1 m across. With all three, the lead of 1 m comes on top: 1 + 3 = 4 m ahead.
  for (const Case& c : std::vector<Case>{
           {"lead alone", 2, {0, 0}, true, plain + ahead * 2.0f},
           {"half of the way into the picture", 0, {0, 0.5f}, true, plain + ahead * 3.0f},
           {"a quarter of the way across", 0, {0.25f, 0}, true, plain + across * 1.0f},
           {"all three", 1, {0.25f, 0.5f}, true, plain + ahead * 4.0f + across * 1.0f},
           {"nothing to lean toward", 0, {0.5f, 0.5f}, false, plain},
       }) {
    SCOPED_TRACE(c.name);
    RigContext r;
    // 6 m ahead of the spinner and 4 m across; its height plays no part.
    GameObject& centre = r.scene.CreateObject("centre");
    centre.transform().SetPosition(glm::vec3(4, 0, 2) + ahead * 6.0f + across * 4.0f + glm::vec3(0, 3, 0));
    r.follow.lead = c.lead;
    r.follow.lean = c.lean;
    if (c.toward) r.follow.leanToward = &centre;
    // LookPoint answers from the current fields without a frame. The frame after it is the rig's
    // first, so it snaps and its position can be compared without waiting for the easing.
    ExpectNear(r.follow.LookPoint(), c.looked);
    r.scene.Frame(frame);
    ExpectNear(r.position(), c.looked - r.rig.transform().forward() * 20.0f);
  }
}

TEST(FollowCamera, ATargetFallingOffLeavesTheViewAtItsLowestHeight) {
  RigContext c;
  c.follow.lowestLook = 0.0f;
  // -30 plus the offset of 1 is -29, raised to 0. The limit applies after the offset, otherwise
  // the height would come out as 1. At 5 the look point is at 6, above the limit and left alone.
  c.spinner.transform().SetPosition({4, -30, 2});
  ExpectNear(c.follow.LookPoint(), {4, 0, 2});
  c.spinner.transform().SetPosition({4, 5, 2});
  ExpectNear(c.follow.LookPoint(), {4, 6, 2});
}

TEST(FollowCamera, AnOffsetMovesTheRigWithoutReachingItsEasing) {
  RigContext shaken, still;
  // Both rigs go through the same moves, so still shows where shaken would be without its offset.
  for (RigContext* c : {&shaken, &still}) {
    c->scene.Frame(frame);
    c->spinner.transform().SetPosition({14, 0, 2});
  }
  for (int i = 0; i < 5; ++i) {
    // If the offset fed back into the eased position, 88% of each push would carry over into the
    // next frame, and the two rigs would differ by more than the current offset.
    shaken.follow.offset = glm::vec3(0, 0, i % 2 == 0 ? 3.0f : -3.0f);
    shaken.scene.Frame(frame);
    still.scene.Frame(frame);
    ExpectNear(shaken.position(), still.position() + shaken.follow.offset);
  }
  shaken.follow.offset = glm::vec3(0.0f);
  shaken.scene.Frame(frame);
  still.scene.Frame(frame);
  ExpectNear(shaken.position(), still.position(), 1e-6f);
}

TEST(FollowCamera, GlidesOverToATargetItIsToldToGlideTo) {
  RigContext c;
  c.scene.Frame(frame);
  const glm::vec3 start = c.position();
  GameObject& other = c.scene.CreateObject("other");
  other.transform().SetPosition({-30, 0, 0});
  c.follow.GlideTo(&other);
  c.scene.Frame(frame);
  // A glide covers the same 12% a frame as following a moving target; a snap would already be at
  // DesiredPosition.
  ExpectNear(c.position(), start + (c.follow.DesiredPosition() - start) * 0.12f);
  c.scene.Advance(3.0, frame);
  ExpectNear(c.position(), c.follow.DesiredPosition(), 1e-3f);

  RigContext fresh;  // never placed: nowhere to glide from
  fresh.follow.GlideTo(&fresh.spinner);
  fresh.scene.Frame(frame);
  ExpectNear(fresh.position(), fresh.follow.DesiredPosition());
}

TEST(FollowCamera, HoldsStillWhileGameTimeIsPaused) {
  RigContext c;
  c.scene.Frame(frame);
  const glm::vec3 before = c.position();
  // The target is still the same one, so no snap is due, and at a time scale of 0 the share
  // covered in a frame, damping times game time, is 0.
  c.spinner.transform().SetPosition({14, 0, 2});
  c.scene.time().SetTimeScale(0.0);
  c.scene.Advance(0.5, frame);
  ExpectNear(c.position(), before);
}

}  // namespace
}  // namespace whirl
