// Trigger zones: analytic shapes tested against the bodies near them after each step.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "PhysicsTestContext.h"

namespace whirl {
namespace {

using testing::ElementsAre;

// A ball flying along +X without gravity, from x = -5, through a zone at the origin.
struct Crossing {
  PhysicsTestContext context;
  std::vector<PhysicsEvent> log;
  GameObject& ball = context.CreateSphere({-5.0f, 0.0f, 0.0f}, 0.5f, 1.0f, "ball");
  EventRecorder& ballEvents = ball.AddComponent<EventRecorder>(log);

  Crossing() {
    context.world.SetGravity(glm::vec3(0.0f));
    ball.GetComponent<Rigidbody>()->SetVelocity({5.0f, 0.0f, 0.0f});
  }
  template <class T>
  T& Zone(const glm::vec3& position = glm::vec3(0.0f)) {
    T& zone = context.CreateZone<T>(position);
    zone.gameObject().template AddComponent<EventRecorder>(log);
    return zone;
  }
};

TEST(TriggerZone, ABodyCrossingAZoneEntersAndExitsOnceAndBothSidesHearIt) {
  struct Case {
    const char* name;
    std::function<Collider&(Crossing&)> make;  // each zone reaches 1 m from the origin along X
  };
  const Case cases[] = {
      {"box", [](Crossing& c) -> Collider& { return c.Zone<BoxCollider>(); }},
      {"sphere", [](Crossing& c) -> Collider& { return c.Zone<SphereCollider>(); }},
      {"cylinder", [](Crossing& c) -> Collider& { return c.Zone<CylinderCollider>(); }},
      {"scaled box",
       [](Crossing& c) -> Collider& {
         auto& zone = c.Zone<BoxCollider>();
         zone.SetSize(glm::vec3(0.5f));
         zone.transform().SetLocalScale(glm::vec3(4.0f));
         return zone;
       }},
      {"turned box",
       [](Crossing& c) -> Collider& {
         auto& zone = c.Zone<BoxCollider>();
         zone.SetSize({8.0f, 2.0f, 2.0f});  // long along Z once turned
         zone.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
         return zone;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Crossing crossing;
    Collider& zone = c.make(crossing);
    if (auto* sphere = dynamic_cast<SphereCollider*>(&zone)) sphere->SetRadius(1.0f);
    if (auto* cylinder = dynamic_cast<CylinderCollider*>(&zone)) cylinder->SetRadius(1.0f);
    if (auto* box = dynamic_cast<BoxCollider*>(&zone); box && box->size() == glm::vec3(1.0f))
      box->SetSize(glm::vec3(2.0f));
    crossing.context.Simulate(2.4);
    EXPECT_THAT(crossing.log,
                ElementsAre(PhysicsEvent{"enter", "zone", "ball"}, PhysicsEvent{"enter", "ball", "zone"},
                            PhysicsEvent{"exit", "zone", "ball"}, PhysicsEvent{"exit", "ball", "zone"}));
    // Entered in the step in which the ball's surface reached the zone's (x = -1.5 for its centre).
    ASSERT_EQ(crossing.ballEvents.enterPositions.size(), 1u);
    EXPECT_NEAR(crossing.ballEvents.enterPositions[0].x, -1.5f, 0.1f + 1e-3f);
    // A trigger makes no contacts: the ball flew straight on.
    EXPECT_NEAR(crossing.ball.transform().position().x, 7.0f, 1e-3f);
  }
}

TEST(TriggerZone, AFlatBodyEntersWhenItsOwnSurfaceReachesTheZoneNotItsBoundingSphere) {
  // Each body is 0.3 m tall and sinks at 2 mm a step; by their bounding spheres (0.52 m and
  // 0.74 m across their middle) they would be in long before their faces arrive.
  struct Case {
    const char* name;
    std::function<void(PhysicsTestContext&)> zone;
    std::function<void(GameObject&)> shape;
    float x;       // where the body comes down
    float bottom;  // the height of its bottom face when it first meets the zone
  };
  const auto sphereZone = [](PhysicsTestContext& c) {
    c.CreateZone<SphereCollider>({0.0f, -2.0f, 0.0f}).SetRadius(2.0f);
  };
  const auto boxZone = [](PhysicsTestContext& c) {
    c.CreateZone<BoxCollider>({0.0f, -0.5f, 0.0f}).SetSize({4.0f, 1.0f, 4.0f});
  };
  const auto disc = [](GameObject& body) {
    auto& collider = body.AddComponent<CylinderCollider>();
    collider.SetRadius(0.5f);
    collider.SetHeight(0.3f);
  };
  const auto slab = [](GameObject& body) { body.AddComponent<BoxCollider>().SetSize({1.0f, 0.3f, 1.0f}); };
  const Case cases[] = {
      {"disc over a box", boxZone, disc, 0.0f, 0.0f},
      {"disc over a box's edge", boxZone, disc, 2.3f, 0.0f},  // only its rim comes over the zone
      {"slab over a box", boxZone, slab, 0.0f, 0.0f},
      {"disc over a cylinder",
       [](PhysicsTestContext& c) {
         auto& zone = c.CreateZone<CylinderCollider>({0.0f, -0.5f, 0.0f});
         zone.SetRadius(2.0f);
         zone.SetHeight(1.0f);
       },
       disc, 0.0f, 0.0f},
      {"disc over a sphere", sphereZone, disc, 0.0f, 0.0f},
      // Its rim's nearest point, at x = 1.7, comes down onto the shoulder of a sphere of 0.5 m
      // grown to 2 m by its scale.
      {"disc beside a scaled sphere",
       [](PhysicsTestContext& c) {
         auto& zone = c.CreateZone<SphereCollider>({0.0f, -2.0f, 0.0f});
         zone.transform().SetLocalScale(glm::vec3(4.0f));
       },
       disc, 2.2f, -2.0f + std::sqrt(4.0f - 1.7f * 1.7f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestContext context;
    context.world.SetGravity(glm::vec3(0.0f));
    std::vector<PhysicsEvent> log;
    c.zone(context);
    GameObject& body = context.scene.CreateObject("body");
    body.transform().SetPosition({c.x, c.bottom + 0.8f, 0.0f});
    c.shape(body);
    body.AddComponent<Rigidbody>().SetVelocity({0.0f, -0.1f, 0.0f});
    auto& events = body.AddComponent<EventRecorder>(log);
    context.Simulate(8.0);
    ASSERT_EQ(events.enterPositions.size(), 1u);
    const float bottom = events.enterPositions[0].y - 0.15f;
    EXPECT_LE(bottom, c.bottom + 1e-4f) << "entered before its surface reached the zone";
    EXPECT_GT(bottom, c.bottom - 0.0025f) << "entered a step or more after its surface reached the zone";
  }
}

TEST(TriggerZone, ABodyComingAndGoingOnTheZonesObjectKeepsWhatIsInside) {
  Crossing crossing;
  auto& zone = crossing.Zone<BoxCollider>();
  zone.SetSize(glm::vec3(2.0f));
  auto& carrier = zone.gameObject().AddComponent<Rigidbody>();
  carrier.SetIsKinematic(true);
  crossing.context.Simulate(1.0);  // the ball is inside now
  carrier.SetEnabled(false);
  crossing.context.Step();
  carrier.SetEnabled(true);
  crossing.context.Step();
  crossing.context.Simulate(1.4);  // and out again
  EXPECT_THAT(crossing.log,
              ElementsAre(PhysicsEvent{"enter", "zone", "ball"}, PhysicsEvent{"enter", "ball", "zone"},
                          PhysicsEvent{"exit", "zone", "ball"}, PhysicsEvent{"exit", "ball", "zone"}));
}

TEST(TriggerZone, AStepsContactsComeFirstThenItsExitsThenItsEnters) {
  PhysicsTestContext context;
  context.world.SetGravity(glm::vec3(0.0f));
  std::vector<PhysicsEvent> log;
  // Made before the zone the ball leaves, so that zone order alone would put its enter first.
  context.CreateZone<BoxCollider>({10.0f, 0.0f, 0.0f}, "b").SetSize(glm::vec3(4.0f));
  context.CreateZone<BoxCollider>({-10.0f, 0.0f, 0.0f}, "a").SetSize(glm::vec3(4.0f));
  context.CreateBox({10.0f, -1.0f, 0.0f}, glm::vec3(1.0f), "block");  // inside b, which ignores it
  GameObject& ball = context.CreateSphere({-10.0f, 0.0f, 0.0f}, 0.5f, 1.0f, "ball");
  ball.AddComponent<EventRecorder>(log);
  context.Step();
  ASSERT_THAT(log, ElementsAre(PhysicsEvent{"enter", "ball", "a"}));
  log.clear();
  ball.transform().SetPosition({10.0f, -0.005f, 0.0f});  // out of a, into b, onto the block
  context.Step();
  EXPECT_THAT(log, ElementsAre(PhysicsEvent{"collision", "ball", "block"}, PhysicsEvent{"exit", "ball", "a"},
                               PhysicsEvent{"enter", "ball", "b"}));
}

TEST(TriggerZone, TheOtherSideIsTheCollider) {
  Crossing crossing;
  auto& zone = crossing.Zone<BoxCollider>();
  zone.SetSize(glm::vec3(2.0f));
  Collider* seenByZone = nullptr;
  Collider* seenByBall = nullptr;
  zone.gameObject().GetComponent<EventRecorder>()->onTriggerEnter = [&](Collider& other) {
    seenByZone = &other;
  };
  crossing.ballEvents.onTriggerEnter = [&](Collider& other) { seenByBall = &other; };
  crossing.context.Simulate(1.0);
  EXPECT_EQ(seenByZone, crossing.ball.GetComponent<SphereCollider>());
  EXPECT_EQ(seenByBall, &zone);
}

TEST(TriggerZone, ADeactivatedOrDestroyedBodyLeavesSilently) {
  enum class Leave { DeactivateObject, DestroyObject, DisableBody, DisableCollider };
  for (const Leave how :
       {Leave::DeactivateObject, Leave::DestroyObject, Leave::DisableBody, Leave::DisableCollider}) {
    SCOPED_TRACE(static_cast<int>(how));
    Crossing crossing;
    crossing.Zone<BoxCollider>().SetSize(glm::vec3(2.0f));
    crossing.context.Simulate(1.0);  // the ball is inside now
    ASSERT_EQ(crossing.log.size(), 2u);
    switch (how) {
      case Leave::DeactivateObject:
        crossing.ball.SetActive(false);
        break;
      case Leave::DestroyObject:
        crossing.context.scene.Destroy(crossing.ball);
        break;
      case Leave::DisableBody:  // what is left is a static collider, which zones do not see
        crossing.ball.GetComponent<Rigidbody>()->SetEnabled(false);
        break;
      case Leave::DisableCollider:
        crossing.ball.GetComponent<SphereCollider>()->SetEnabled(false);
        break;
    }
    crossing.context.Simulate(2.0);
    EXPECT_EQ(crossing.log.size(), 2u);  // no exit, on either side
  }
}

TEST(TriggerZone, ABodyActivatedAgainInsideEntersAgain) {
  Crossing crossing;
  crossing.Zone<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
  crossing.context.Simulate(1.0);
  crossing.ball.SetActive(false);
  crossing.context.Simulate(0.1);
  crossing.ball.SetActive(true);  // at rest where it was, inside
  crossing.context.Simulate(0.1);
  EXPECT_THAT(crossing.log,
              ElementsAre(PhysicsEvent{"enter", "zone", "ball"}, PhysicsEvent{"enter", "ball", "zone"},
                          PhysicsEvent{"enter", "zone", "ball"}, PhysicsEvent{"enter", "ball", "zone"}));
}

TEST(TriggerZone, ADeactivatedZoneSendsNoExit) {
  Crossing crossing;
  Collider& zone = crossing.Zone<BoxCollider>();
  static_cast<BoxCollider&>(zone).SetSize(glm::vec3(2.0f));
  crossing.context.Simulate(1.0);
  zone.gameObject().SetActive(false);
  crossing.context.Simulate(2.0);
  EXPECT_EQ(crossing.log.size(), 2u);
}

TEST(TriggerZone, AHandlerThatDeactivatesTheBodyStopsItsOwnEnter) {
  Crossing crossing;
  auto& zone = crossing.Zone<BoxCollider>();
  zone.SetSize(glm::vec3(2.0f));
  zone.gameObject().GetComponent<EventRecorder>()->onTriggerEnter = [&](Collider& other) {
    other.gameObject().SetActive(false);
  };
  crossing.context.Simulate(2.4);
  EXPECT_THAT(crossing.log, ElementsAre(PhysicsEvent{"enter", "zone", "ball"}));
}

TEST(TriggerZone, AZoneFollowsItsScale) {
  PhysicsTestContext context;
  context.world.SetGravity(glm::vec3(0.0f));
  std::vector<PhysicsEvent> log;
  context.CreateSphere({2.0f, 0.0f, 0.0f}, 0.5f, 1.0f, "ball");
  auto& zone = context.CreateZone<SphereCollider>(glm::vec3(0.0f));
  zone.SetRadius(1.0f);
  zone.gameObject().AddComponent<EventRecorder>(log);
  context.Simulate(0.1);
  EXPECT_TRUE(log.empty());  // 1 m from the ball's surface
  zone.transform().SetLocalScale(glm::vec3(2.0f));
  context.Step();
  zone.transform().SetLocalScale(glm::vec3(1.0f));
  context.Step();
  EXPECT_THAT(log, ElementsAre(PhysicsEvent{"enter", "zone", "ball"}, PhysicsEvent{"exit", "zone", "ball"}));
}

TEST(TriggerZone, ZonesIgnoreStaticCollidersLayersThatDoNotMeetAndTheirOwnBody) {
  Crossing crossing;
  crossing.Zone<BoxCollider>().SetSize(glm::vec3(2.0f));
  crossing.context.CreateBox({0.0f, 0.0f, 0.8f}, glm::vec3(0.3f),
                             "static");  // inside, beside the ball's path
  // Inside too, and on a layer that meets neither the zone nor the ball that passes through it.
  auto& shielded = crossing.context.CreateSphere({0.0f, 0.0f, -0.7f}, 0.5f, 1.0f, "shielded");
  shielded.GetComponent<SphereCollider>()->SetLayer(5);
  crossing.context.world.SetLayerCollision(0, 5, false);
  // A body carrying its own zone.
  auto& carrier = crossing.context.CreateSphere({0.0f, 10.0f, 0.0f}, 0.5f, 1.0f, "carrier");
  carrier.AddComponent<SphereCollider>().SetIsTrigger(true);
  carrier.AddComponent<EventRecorder>(crossing.log);
  crossing.context.Simulate(1.0);
  EXPECT_THAT(crossing.log,
              ElementsAre(PhysicsEvent{"enter", "zone", "ball"}, PhysicsEvent{"enter", "ball", "zone"}));
}

TEST(TriggerZone, ASolidColliderTurnedIntoATriggerStopsHolding) {
  PhysicsTestContext context;
  std::vector<PhysicsEvent> log;
  GameObject& floor = context.CreateFloor();
  floor.AddComponent<EventRecorder>(log);
  GameObject& ball = context.CreateSphere({0.0f, 0.5f, 0.0f}, 0.5f, 1.0f, "ball");
  context.Simulate(0.5);
  floor.GetComponent<CylinderCollider>()->SetIsTrigger(true);
  context.Simulate(0.5);
  EXPECT_LT(ball.transform().position().y, 0.0f);
  EXPECT_THAT(
      log, ElementsAre(PhysicsEvent{"collision", "floor", "ball"}, PhysicsEvent{"enter", "floor", "ball"}));
}

}  // namespace
}  // namespace whirl
