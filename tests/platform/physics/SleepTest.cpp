// Bodies allowed to sleep at rest (debris): they go to sleep, wake when something acts on them,
// and stay what they were to the rest of the world (inside zones, on moving scenery).
#include <algorithm>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "PhysicsTestContext.h"

namespace whirl {
namespace {

using testing::ElementsAre;

// A box dropped onto the floor, allowed to sleep or not.
Rigidbody& DropBox(PhysicsTestContext& context, const glm::vec3& at, bool sleeps, const char* name = "box") {
  GameObject& box = context.CreateBox(at, glm::vec3(0.4f, 0.2f, 0.3f), name);
  Rigidbody& body = box.AddComponent<Rigidbody>();
  body.SetMass(0.25f);
  body.SetSleepsAtRest(sleeps);
  return body;
}

// A static slab whose top face is at y = 0, like the ground broken pieces come to rest on.
GameObject& Ground(PhysicsTestContext& context, float size = 40.0f) {
  return context.CreateBox({0.0f, -0.5f, 0.0f}, glm::vec3(size, 1.0f, size), "ground");
}

bool Asleep(const Rigidbody& body) { return !body.bulletBody().isActive(); }

TEST(Sleep, OnlyABodyAllowedToSleepDoesSoOnceAtRestAndAPushWakesIt) {
  PhysicsTestContext context;
  Ground(context);
  Rigidbody& debris = DropBox(context, {0.0f, 1.0f, 0.0f}, true, "debris");
  Rigidbody& steered = DropBox(context, {3.0f, 1.0f, 0.0f}, false, "steered");
  context.Simulate(0.6);  // it lands after about 0.43 s and sleeps half a second after it is still
  EXPECT_FALSE(Asleep(debris)) << "not yet still for long enough";
  context.Simulate(5.0);
  EXPECT_TRUE(Asleep(debris));
  EXPECT_FALSE(Asleep(steered)) << "by default a body never sleeps";
  const glm::vec3 rest = debris.transform().position();
  EXPECT_NEAR(rest.y, 0.1f, 0.02f) << "it sleeps where it lies";

  debris.AddForce({0.0f, 2.0f, 0.0f}, ForceMode::Impulse);
  context.Step();
  EXPECT_FALSE(Asleep(debris));
  EXPECT_GT(debris.transform().position().y, rest.y + 0.05f);
}

TEST(Sleep, ASleepingBodyIsWokenByABodyThatHitsIt) {
  PhysicsTestContext context;
  Ground(context);
  Rigidbody& debris = DropBox(context, {0.0f, 0.2f, 0.0f}, true);
  context.Simulate(5.0);
  ASSERT_TRUE(Asleep(debris));
  const glm::vec3 rest = debris.transform().position();
  context.world.SetGravity(glm::vec3(0.0f));
  Rigidbody& ball =
      *context.CreateSphere({-3.0f, 0.25f, 0.0f}, 0.25f, 2.0f, "ball").GetComponent<Rigidbody>();
  ball.SetVelocity({8.0f, 0.0f, 0.0f});
  context.Simulate(0.5);
  EXPECT_GT(debris.transform().position().x, rest.x + 0.2f) << "knocked away";
}

TEST(Sleep, ABodyAsleepOnAFloorThatMovesAwayFalls) {
  PhysicsTestContext context;
  GameObject& floor = Ground(context, 4.0f);
  Rigidbody& debris = DropBox(context, {1.5f, 0.2f, 0.0f}, true);
  context.Simulate(5.0);
  ASSERT_TRUE(Asleep(debris));
  // As the arena's floor shrinks from under a piece lying near its edge.
  floor.transform().SetLocalScale(glm::vec3(0.5f, 1.0f, 0.5f));
  context.Step();
  EXPECT_FALSE(Asleep(debris));
  context.Simulate(0.5);
  EXPECT_LT(debris.transform().position().y, -0.5f);
}

// A box dropped to sleep on the ground, and a sphere zone that records what it hears, after the
// box has lain still for a while.
struct SleeperAndZone {
  SleeperAndZone(const glm::vec3& zoneAt, float radius)
      : debris(DropOnGround(context)), zone(context.CreateZone<SphereCollider>(zoneAt, "zone")) {
    zone.SetRadius(radius);
    zone.gameObject().AddComponent<EventRecorder>(log);
    context.Simulate(5.0);
  }
  static Rigidbody& DropOnGround(PhysicsTestContext& context) {
    Ground(context);
    return DropBox(context, {0.0f, 0.2f, 0.0f}, true, "debris");
  }

  PhysicsTestContext context;
  std::vector<PhysicsEvent> log;
  Rigidbody& debris;
  SphereCollider& zone;
};

TEST(Sleep, ABodyAsleepInsideAZoneStaysInsideUntilTheZoneLeavesIt) {
  SleeperAndZone s(glm::vec3(0.0f), 2.0f);
  ASSERT_TRUE(Asleep(s.debris));
  EXPECT_THAT(s.log, ElementsAre(PhysicsEvent{"enter", "zone", "debris"}));

  s.zone.transform().SetPosition({10.0f, 0.0f, 0.0f});
  s.context.Step();
  EXPECT_THAT(s.log,
              ElementsAre(PhysicsEvent{"enter", "zone", "debris"}, PhysicsEvent{"exit", "zone", "debris"}));
}

// A zone that stays where it is looks only at what moves: what sleeps inside must stay inside, a
// sleeper woken and carried out must leave, and a zone switched off and on must find it again.
TEST(Sleep, AStillZoneKeepsASleeperFindsItAgainWhenSwitchedOnAndSeesItLeave) {
  SleeperAndZone s(glm::vec3(0.0f), 2.0f);
  ASSERT_TRUE(Asleep(s.debris));
  s.context.Simulate(1.0);
  EXPECT_THAT(s.log, ElementsAre(PhysicsEvent{"enter", "zone", "debris"}));

  s.zone.SetEnabled(false);
  s.context.Step();
  s.zone.SetEnabled(true);
  s.context.Step();
  ASSERT_TRUE(Asleep(s.debris));
  EXPECT_EQ(std::count(s.log.begin(), s.log.end(), PhysicsEvent{"enter", "zone", "debris"}), 2)
      << "switched on again, the zone finds the sleeper inside it";
  s.log.clear();

  s.debris.SetVelocity({20.0f, 0.0f, 0.0f});
  s.context.Simulate(0.5);
  EXPECT_THAT(s.log, ElementsAre(PhysicsEvent{"exit", "zone", "debris"}));
}

TEST(Sleep, AStillZoneThatGrowsOverASleeperFindsIt) {
  SleeperAndZone s(glm::vec3(3.0f, 0.0f, 0.0f), 1.0f);
  ASSERT_TRUE(Asleep(s.debris));
  EXPECT_TRUE(s.log.empty());
  s.zone.SetRadius(4.0f);
  s.context.Step();
  EXPECT_THAT(s.log, ElementsAre(PhysicsEvent{"enter", "zone", "debris"}));
}

}  // namespace
}  // namespace whirl
