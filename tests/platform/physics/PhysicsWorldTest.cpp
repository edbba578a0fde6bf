/*
 * Tests the physics world as a whole: how changes to transforms reach shapes already in the
 * simulation, how gravity and surface settings act, whether runs repeat exactly, and what the
 * spatial queries return. Most tests build objects through PhysicsTestContext, let them settle or
 * take one step so the world holds them, change something and simulate on, then judge by where the
 * bodies end up. The query tests share a scene with a floor, a ball and a trigger zone. Expected
 * numbers come from plain mechanics with a fixed step of 0.02 s.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestContext.h"

namespace whirl {
namespace {

using testing::UnorderedElementsAre;

TEST(PhysicsWorld, ScalingAStaticFloorShrinksItsCollider) {
  PhysicsTestContext context;
  GameObject& floor = context.CreateFloor(5.0f);
  GameObject& nearEdge = context.CreateSphere({4.0f, 0.5f, 0.0f}, 0.5f, 1.0f, "near edge");
  GameObject& nearCentre = context.CreateSphere({1.0f, 0.5f, 0.0f}, 0.5f, 1.0f, "near centre");
  // Runs before the scaling so that the change hits a shape already in use, not one still to be
  // built.
  context.Simulate(0.5);
  // The ball at x = 4 loses its support and falls for a second, while the one at x = 1 stays put.
  // The height is not scaled, so the top face remains at y = 0.
  floor.transform().SetLocalScale({0.5f, 1.0f, 0.5f});  // radius 2.5 now
  context.Simulate(1.0);
  EXPECT_LT(nearEdge.transform().position().y, -1.0f);
  EXPECT_NEAR(nearCentre.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsWorld, ScalingABodyGrowsItsShape) {
  PhysicsTestContext context;
  context.CreateFloor();
  GameObject& ball = context.CreateSphere({0.0f, 0.5f, 0.0f});
  context.Simulate(0.5);
  // The radius doubles to 1 while the centre is at 0.5, so the ball starts half a metre deep in
  // the floor and has to be pushed out to rest at y = 1.
  ball.transform().SetLocalScale(glm::vec3(2.0f));
  context.Simulate(1.5);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
}

TEST(PhysicsWorld, MovingAStaticColliderMovesItsShape) {
  PhysicsTestContext context;
  GameObject& floor = context.CreateFloor(2.0f);
  GameObject& ball = context.CreateSphere({5.0f, 1.0f, 0.0f});
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  // This step puts the floor into the simulation at its old place, where its radius of 2 does not
  // reach the ball at x = 5. Gravity is off for the ball so that it waits at y = 1.
  context.Step();
  floor.transform().SetPosition({5.0f, -0.5f, 0.0f});
  ball.GetComponent<Rigidbody>()->SetUseGravity(true);
  context.Simulate(1.0);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsWorld, GravityCanBeChangedAndTurnedOffPerBody) {
  PhysicsTestContext context;
  context.world.SetGravity({0.0f, -2.0f, 0.0f});
  Rigidbody& pulled = *context.CreateSphere({0.0f, 5.0f, 0.0f}).GetComponent<Rigidbody>();
  Rigidbody& floating = *context.CreateSphere({3.0f, 5.0f, 0.0f}).GetComponent<Rigidbody>();
  floating.SetUseGravity(false);
  context.Simulate(1.0);
  EXPECT_NEAR(pulled.velocity().y, -2.0f, 1e-4f);
  EXPECT_EQ(floating.velocity().y, 0.0f);
}

TEST(PhysicsWorld, APairUsesTheAverageOfItsTwoFrictionsAndBouncinesses) {
  PhysicsTestContext context;
  auto& floor = *context.CreateFloor().GetComponent<CylinderCollider>();
  floor.SetFriction(0.0f);  // ice, under a ball of friction 0.6: the pair slides at 0.3
  floor.SetBounciness(1.0f);
  GameObject& slider = context.CreateSphere({0.0f, 0.5f, 0.0f});
  Rigidbody& body = *slider.GetComponent<Rigidbody>();
  // Without this, friction would set the ball rolling and stop slowing it once it rolled, and the
  // formula for pure sliding below would not apply.
  body.SetFreezeRotation(true);
  context.Simulate(0.2);
  body.SetVelocity({5.0f, 0.0f, 0.0f});
  context.Simulate(0.5);
  // Sliding friction slows it by 0.3 * 9.81 m/s² for 0.5 s, from 5 to about 3.53 m/s.
  EXPECT_NEAR(body.velocity().x, 5.0f - 0.3f * 9.81f * 0.5f, 0.1f);

  GameObject& dropped = context.CreateSphere({0.0f, 2.5f, 5.0f});  // bounciness 0 on 1: half
  float highest = 0.0f;
  context.Simulate(0.7);  // it lands after about 0.64 s
  // Thirty steps are 0.6 s. The ball leaves the floor at about 3.1 m/s and peaks some 0.32 s
  // later, so the top of the bounce falls inside this window.
  for (int i = 0; i < 30; ++i) {
    context.Step();
    highest = std::max(highest, dropped.transform().position().y);
  }
  // 2 m of fall at restitution 0.5 comes back up about a quarter of the way.
  EXPECT_NEAR(highest - 0.5f, 0.5f, 0.15f);
}

// Ten balls thrown at each other over a floor, with a zone: everything the step touches.
std::vector<float> RunMatch() {
  // The context is local, so each call starts from a new world and nothing carries over between
  // runs.
  PhysicsTestContext context;
  context.CreateFloor(6.0f);
  context.CreateZone<CylinderCollider>({0.0f, 0.5f, 0.0f}).SetRadius(2.0f);
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 0.628 rad make almost a full circle. The balls start on a ring of radius 4 and
    // head inward, turned by 0.3 rad so that they do not all aim at the exact centre, and their
    // staggered heights spread out the landings.
    const float angle = static_cast<float>(i) * 0.628f;
    GameObject& ball =
        context.CreateSphere({4.0f * std::cos(angle), 0.5f + 0.1f * i, 4.0f * std::sin(angle)});
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetVelocity({-3.0f * std::cos(angle + 0.3f), 0.0f, -3.0f * std::sin(angle + 0.3f)});
    balls.push_back(&body);
  }
  context.Simulate(4.0);
  std::vector<float> out;
  for (Rigidbody* body : balls) {
    const glm::vec3 p = body->transform().position();
    const glm::vec3 v = body->velocity();
    out.insert(out.end(), {p.x, p.y, p.z, v.x, v.y, v.z});
  }
  return out;
}

TEST(PhysicsWorld, TheSameSceneInAFreshWorldEndsBitIdentical) {
  const std::vector<float> first = RunMatch();
  const std::vector<float> second = RunMatch();
  ASSERT_EQ(first.size(), second.size());
  // Exact equality on purpose. A tolerance would hide small differences that grow with each
  // further collision.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
}

// Ball on layer 2 spanning y = 2.5 to 3.5, floor top at 0, and a zone covering y = 4 to 8 that
// rays from above must cross. The members are initialised before the constructor body, so floor
// and ball exist when it configures them, and the final step readies the world for queries.
struct QueryScene {
  PhysicsTestContext context;
  GameObject& floor = context.CreateFloor();
  GameObject& ball = context.CreateSphere({0.0f, 3.0f, 0.0f}, 0.5f, 1.0f, "ball");
  QueryScene() {
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    ball.GetComponent<SphereCollider>()->SetLayer(2);
    context.CreateZone<BoxCollider>({0.0f, 6.0f, 0.0f})
        .SetSize(glm::vec3(4.0f));  // queries see through zones
    context.Step();
  }
};

TEST(PhysicsWorld, ARaycastFindsTheNearestSolidCollider) {
  struct Case {
    const char* name;
    glm::vec3 origin;
    float maxDistance;
    std::uint32_t layerMask;
    const char* hit;  // nullptr: nothing
    float distance;
  };
  const Case cases[] = {
      {"the ball first", {0.0f, 10.0f, 0.0f}, 100.0f, PhysicsWorld::allLayers, "ball", 6.5f},
      {"beside the ball", {2.0f, 10.0f, 0.0f}, 100.0f, PhysicsWorld::allLayers, "floor", 10.0f},
      {"too short", {2.0f, 10.0f, 0.0f}, 9.0f, PhysicsWorld::allLayers, nullptr, 0.0f},
      {"ball's layer masked out", {0.0f, 10.0f, 0.0f}, 100.0f, ~(1u << 2), "floor", 10.0f},
      {"no limit",
       {0.0f, 10.0f, 0.0f},
       std::numeric_limits<float>::infinity(),
       PhysicsWorld::allLayers,
       "ball",
       6.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QueryScene q;
    // The direction has length 2, yet distances are expected in world units: from y = 10 to the
    // ball's top at 3.5 is 6.5. The query must therefore normalise the direction, and the limit of
    // 9 falls short of the floor at 10.
    const auto hit = q.context.world.Raycast(c.origin, {0.0f, -2.0f, 0.0f}, c.maxDistance, c.layerMask);
    if (!c.hit) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name, c.hit);
    // Bullet casts rays at convex shapes iteratively, to within a few millimetres.
    EXPECT_NEAR(hit->distance, c.distance, 5e-3f);
    EXPECT_NEAR(hit->point.y, c.origin.y - c.distance, 5e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
  }
}

TEST(PhysicsWorld, OverlapSphereListsTheSolidCollidersItTouches) {
  QueryScene q;
  std::vector<Collider*> out{nullptr, nullptr, nullptr};  // replaced, not appended to
  // The centres are 1.2 apart and the radii add up to 1.5, so they touch. The floor is 2 below the
  // lowest point of the query sphere.
  q.context.world.OverlapSphere({0.0f, 3.0f, 1.2f}, 1.0f, out);
  EXPECT_THAT(out, UnorderedElementsAre(q.ball.GetComponent<SphereCollider>()));
  // Reaches down to y = -0.1, just into the floor, and up into the ball.
  q.context.world.OverlapSphere({0.0f, 1.5f, 0.0f}, 1.6f, out);
  EXPECT_THAT(out, UnorderedElementsAre(q.ball.GetComponent<SphereCollider>(),
                                        q.floor.GetComponent<CylinderCollider>()));
  // A mask with bit 0 alone leaves out the ball on layer 2 and keeps the floor, whose layer was
  // never changed.
  q.context.world.OverlapSphere({0.0f, 1.5f, 0.0f}, 1.6f, out, 1u << 0);
  EXPECT_THAT(out, UnorderedElementsAre(q.floor.GetComponent<CylinderCollider>()));
  // This sphere lies wholly inside the zone, which does not count, so the earlier results must be
  // cleared.
  q.context.world.OverlapSphere({0.0f, 6.0f, 0.0f}, 0.5f, out);
  EXPECT_TRUE(out.empty());
}

TEST(PhysicsWorld, ClosestPointFollowsEachShape) {
  PhysicsTestContext context;
  GameObject& object = context.scene.CreateObject("shapes");
  object.transform().SetPosition({10.0f, 0.0f, 0.0f});
  object.transform().SetLocalScale({2.0f, 1.0f, 2.0f});
  auto& box = object.AddComponent<BoxCollider>();
  box.SetSize({1.0f, 2.0f, 1.0f});
  auto& cylinder = context.scene.CreateObject("cylinder").AddComponent<CylinderCollider>();
  cylinder.SetRadius(1.0f);
  cylinder.SetHeight(2.0f);
  // Scaling turns the size into 2 by 2 by 2 around x = 10, so the far point is clamped to the
  // faces x = 11 and y = 1.
  EXPECT_EQ(box.ClosestPoint({20.0f, 5.0f, 0.0f}), glm::vec3(11.0f, 1.0f, 0.0f));
  EXPECT_EQ(box.ClosestPoint({10.5f, 0.5f, 0.5f}), glm::vec3(10.5f, 0.5f, 0.5f));  // inside
  // The height is clamped from 3 to 1, and the sideways offset of 4 is cut back to the radius of
  // 1.
  EXPECT_EQ(cylinder.ClosestPoint({0.0f, 3.0f, 4.0f}), glm::vec3(0.0f, 1.0f, 1.0f));
}

}  // namespace
}  // namespace whirl
