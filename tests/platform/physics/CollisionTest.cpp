/*
 * Tests what the physics world tells the two sides of a contact, and what handlers may do while
 * they are being told. Most tests build two spheres flying at each other, run the simulation past
 * the impact and look at what the EventRecorder components saw. All recorders of a test append to
 * one shared log, so its size shows how many sides were called. Handlers set on the recorders
 * destroy, deactivate or spawn objects from inside the callback, and the log shows whether the
 * other side was still called.
 */
#include "platform/physics/Collision.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "PhysicsTestContext.h"

namespace whirl {
namespace {

// Two spheres on a line along X, without gravity, flying at each other.
struct HeadOn {
  // The members are initialised in this order, and each needs the ones above it: the spheres come
  // from the context, and the recorders need both a sphere and the log.
  PhysicsTestContext context;
  std::vector<PhysicsEvent> log;
  GameObject& left = context.CreateSphere({-2.0f, 5.0f, 0.0f}, 0.5f, 1.0f, "left");
  GameObject& right = context.CreateSphere({2.0f, 5.0f, 0.0f}, 0.5f, 1.0f, "right");
  EventRecorder& leftEvents = left.AddComponent<EventRecorder>(log);
  EventRecorder& rightEvents = right.AddComponent<EventRecorder>(log);

  // The centres start 4 apart and the radii take up 1, which leaves a gap of 3. Closing at 3 + 3 =
  // 6 per second, the spheres meet after about 0.5 s, so simulating 1.0 s covers the impact.
  HeadOn() {
    context.world.SetGravity(glm::vec3(0.0f));
    left.GetComponent<Rigidbody>()->SetVelocity({3.0f, 0.0f, 0.0f});
    right.GetComponent<Rigidbody>()->SetVelocity({-3.0f, 0.0f, 0.0f});
  }
};

TEST(Collision, EachSideSeesTheOtherWithANormalFromTheOtherTowardItself) {
  HeadOn h;
  h.context.Simulate(1.0);
  ASSERT_EQ(h.leftEvents.collisions.size(), 1u);
  ASSERT_EQ(h.rightEvents.collisions.size(), 1u);

  const Collision& l = h.leftEvents.collisions[0];
  EXPECT_EQ(l.gameObject, &h.right);
  EXPECT_EQ(l.collider, h.right.GetComponent<SphereCollider>());
  EXPECT_EQ(l.rigidbody, h.right.GetComponent<Rigidbody>());
  EXPECT_EQ(l.thisCollider, h.left.GetComponent<SphereCollider>());
  ASSERT_GE(l.contactCount, 1);
  // The left sphere lies on the negative side, so a normal pointing from the other toward it is -1
  // along X.
  EXPECT_NEAR(l.contacts[0].normal.x, -1.0f, 1e-3f);
  EXPECT_NEAR(l.contacts[0].point.x, 0.0f, 0.2f);
  EXPECT_LE(l.contacts[0].separation, 0.02f);
  // This is the own velocity minus the other's, as it was before the impact: 3 - (-3) = 6 for the
  // left side and -3 - 3 = -6 for the right.
  EXPECT_NEAR(l.relativeVelocity.x, 6.0f, 1e-3f);

  const Collision& r = h.rightEvents.collisions[0];
  EXPECT_EQ(r.gameObject, &h.left);
  ASSERT_EQ(r.contactCount, l.contactCount);
  EXPECT_NEAR(r.contacts[0].normal.x, 1.0f, 1e-3f);
  // Compared exactly, not nearly: both sides must be given the same contact point, with only the
  // normal and the velocity turned round.
  EXPECT_EQ(r.contacts[0].point, l.contacts[0].point);
  EXPECT_NEAR(r.relativeVelocity.x, -6.0f, 1e-3f);
}

TEST(Collision, AStaticSideHasNoBodyAndItsTagIsVisible) {
  PhysicsTestContext context;
  std::vector<PhysicsEvent> log;
  GameObject& floor = context.CreateFloor();
  floor.tag = "ground";
  GameObject& ball = context.CreateSphere({0.0f, 2.0f, 0.0f}, 0.5f, 1.0f, "ball");
  auto& ballEvents = ball.AddComponent<EventRecorder>(log);
  auto& floorEvents = floor.AddComponent<EventRecorder>(log);
  context.Simulate(1.0);
  ASSERT_EQ(ballEvents.collisions.size(), 1u);
  const Collision& c = ballEvents.collisions[0];
  EXPECT_EQ(c.gameObject->tag, "ground");
  // The floor has no Rigidbody, so a handler must check this pointer before using it. The
  // gameObject is set all the same, which is how the tag can be read.
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);
  EXPECT_LT(c.relativeVelocity.y, -4.0f);  // falling onto it
  ASSERT_EQ(floorEvents.collisions.size(), 1u);
  EXPECT_EQ(floorEvents.collisions[0].rigidbody, ball.GetComponent<Rigidbody>());
  EXPECT_GT(floorEvents.collisions[0].relativeVelocity.y, 4.0f);
}

TEST(Collision, EnterIsReportedOncePerTouchingPairNotEveryStep) {
  PhysicsTestContext context;
  std::vector<PhysicsEvent> log;
  context.CreateFloor().AddComponent<EventRecorder>(log);
  context.CreateSphere({0.0f, 0.5f, 0.0f}, 0.5f, 1.0f, "ball").AddComponent<EventRecorder>(log);
  context.Simulate(3.0);  // resting the whole time
  // One event for each side. The order between them is left open, and a further event from any
  // later step would break the match.
  EXPECT_THAT(log, testing::UnorderedElementsAre(PhysicsEvent{"collision", "floor", "ball"},
                                                 PhysicsEvent{"collision", "ball", "floor"}));
}

TEST(Collision, TouchingAgainAfterSeparatingIsANewEnter) {
  PhysicsTestContext context;
  std::vector<PhysicsEvent> log;
  context.CreateFloor();
  GameObject& ball = context.CreateSphere({0.0f, 0.5f, 0.0f}, 0.5f, 1.0f, "ball");
  auto& events = ball.AddComponent<EventRecorder>(log);
  context.Simulate(0.5);
  // Throws the resting ball upward so that the contact ends; the 2.0 s that follow give it time to
  // land again, which makes the second event.
  ball.GetComponent<Rigidbody>()->SetVelocity({0.0f, 5.0f, 0.0f});
  context.Simulate(2.0);
  EXPECT_EQ(events.collisions.size(), 2u);
}

TEST(Collision, AHandlerThatDestroysTheOtherSideKeepsItFromBeingCalled) {
  HeadOn h;
  // Both sides get the same kind of handler because the order of the calls is not fixed. Whichever
  // runs first must stop the other.
  h.leftEvents.onCollision = [&](const Collision& c) { h.context.scene.Destroy(*c.gameObject); };
  h.rightEvents.onCollision = [&](const Collision& c) { h.context.scene.Destroy(*c.gameObject); };
  h.context.Simulate(1.0);
  EXPECT_EQ(h.log.size(), 1u);  // whichever side heard first destroyed the other
}

// A step asked for from inside a contact callback: a debug build stops at the assert, a release
// build refuses it, and the world is where the step that called left it.
TEST(CollisionDeathTest, AStepFromInsideACallbackIsStoppedOrRefused) {
  HeadOn h;
  glm::vec3 before(0.0f), after(0.0f);
  // The position is read on both sides of the nested step, so any movement it caused would show as
  // a difference.
  h.leftEvents.onCollision = [&](const Collision&) {
    before = h.left.GetComponent<Rigidbody>()->position();
    h.context.world.FixedStep();
    after = h.left.GetComponent<Rigidbody>()->position();
  };
#ifdef NDEBUG
  h.context.Simulate(1.0);
  EXPECT_EQ(h.log.size(), 2u);  // each side heard the contact once
  EXPECT_EQ(before, after);
#else
  // The simulation runs in a child process here, so the abort ends that process and not the test
  // run.
  EXPECT_DEATH(h.context.Simulate(1.0), "must not run from inside its own callbacks");
#endif
}

TEST(Collision, AnObjectDestroyedBeforeTheImpactHearsNothing) {
  HeadOn h;
  // At 0.4 s each sphere has moved 1.2, which puts the centres at -0.8 and 0.8 with a gap of 0.6
  // still between them.
  h.context.scene.Destroy(h.right, 0.4);  // gone just before they would meet
  h.context.Simulate(1.0);
  EXPECT_TRUE(h.log.empty());
  // Unhindered, it goes from -2 to about 1 in one second. Had it hit something it would have
  // stayed on the negative side, so 0.5 tells the two apart.
  EXPECT_GT(h.left.transform().position().x, 0.5f);  // it flew on through where the other was
}

TEST(Collision, AHandlerMayDeactivateItselfAndSpawnObjects) {
  HeadOn h;
  GameObject* spawned = nullptr;
  // Whichever side is called first switches off both, so the second call must not happen and only
  // one object is spawned.
  h.leftEvents.onCollision = [&](const Collision&) {
    h.left.SetActive(false);
    h.right.SetActive(false);
    // Placed 3 above the line of flight, clear of both spheres, so a change in its position could
    // only come from the world itself.
    spawned = &h.context.CreateSphere({0.0f, 8.0f, 0.0f}, 0.5f, 1.0f, "spawned");
  };
  h.rightEvents.onCollision = h.leftEvents.onCollision;
  h.context.Simulate(1.0);
  EXPECT_EQ(h.log.size(), 1u);
  ASSERT_NE(spawned, nullptr);
  h.context.Simulate(0.5);
  EXPECT_EQ(spawned->transform().position(),
            glm::vec3(0.0f, 8.0f, 0.0f));  // no gravity here, and no one to hit
}

TEST(Collision, ColliderLayersThatDoNotMeetPassThroughEachOther) {
  HeadOn h;
  h.left.GetComponent<SphereCollider>()->SetLayer(3);
  h.right.GetComponent<SphereCollider>()->SetLayer(4);
  h.context.world.SetLayerCollision(3, 4, false);
  // Set as (3, 4) and asked as (4, 3): the setting holds for the pair in either order.
  EXPECT_FALSE(h.context.world.LayersCollide(4, 3));
  h.context.Simulate(1.0);
  EXPECT_TRUE(h.log.empty());
  EXPECT_GT(h.left.transform().position().x, 0.5f);
}

}  // namespace
}  // namespace whirl
