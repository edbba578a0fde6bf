/*
 * Covers the behaviour of a single body: how it takes its shape from a collider, how forces, drag
 * and explosions change its velocity, and how kinematic and directly placed bodies move. Tables of
 * cases build a new context for each row, so no velocity or contact carries over. Tests that need
 * an exact velocity switch gravity off, and those about resting or friction let the body settle on
 * the floor first. A fixed step of 0.02 s underlies the worked numbers.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "PhysicsTestContext.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

// Moves a kinematic body along +X at a steady speed, through its transform or MovePosition.
class Mover : public Component {
 public:
  Mover(float speed, bool useMovePosition) : speed_(speed), useMovePosition_(useMovePosition) {}

 protected:
  void FixedUpdate() override {
    // One call per fixed step, so at speed 2 each step adds 0.04.
    const glm::vec3 step(speed_ * static_cast<float>(Time::fixedDeltaTime()), 0.0f, 0.0f);
    if (useMovePosition_) {
      // Needs a Rigidbody on the same object when this mode is chosen; the pointer is used
      // unchecked.
      Rigidbody& body = *GetComponent<Rigidbody>();
      body.MovePosition(body.position() + step);
    } else {
      transform().SetPosition(transform().position() + step);
    }
  }

 private:
  float speed_;
  bool useMovePosition_;
};

TEST(Rigidbody, ASphereFallsOntoTheFloorAndRestsOnIt) {
  PhysicsTestContext context;
  context.CreateFloor();
  GameObject& sphere = context.CreateSphere({0.0f, 3.0f, 0.0f});
  // Long enough for about 0.2 m of fall, twice what the next check asks for.
  context.Simulate(0.2);
  EXPECT_LT(sphere.transform().position().y, 3.0f - 0.1f);  // gravity pulls it down
  context.Simulate(3.0);
  EXPECT_NEAR(sphere.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(sphere.GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST(Rigidbody, ItsShapeComesFromItsColliderWhicheverIsAddedFirst) {
  struct Case {
    const char* name;
    bool bodyFirst;
    glm::vec3 scale;
    glm::vec3 center;
    float restingY;  // where the object's origin settles
  };
  // The collider keeps its default radius, which the first two rows show to be 0.5. Scale 2
  // doubles it, so the origin rests at 1. With the sphere's centre 1 above the origin, the centre
  // rests at 0.5 and the origin therefore at -0.5, below the floor's surface.
  const Case cases[] = {
      {"collider first", false, glm::vec3(1.0f), glm::vec3(0.0f), 0.5f},
      {"body first", true, glm::vec3(1.0f), glm::vec3(0.0f), 0.5f},
      {"scaled object", false, glm::vec3(2.0f), glm::vec3(0.0f), 1.0f},
      {"offset centre", false, glm::vec3(1.0f), glm::vec3(0.0f, 1.0f, 0.0f), -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestContext context;
    context.CreateFloor();
    GameObject& object = context.scene.CreateObject("ball");
    object.transform().SetPosition({0.0f, 3.0f, 0.0f});
    object.transform().SetLocalScale(c.scale);
    // One of the two conditional lines adds the body, before or after the collider. Either order
    // must lead to the same shape.
    if (c.bodyFirst) object.AddComponent<Rigidbody>();
    object.AddComponent<SphereCollider>().SetCenter(c.center);
    if (!c.bodyFirst) object.AddComponent<Rigidbody>();
    context.Simulate(3.0);
    EXPECT_NEAR(object.transform().position().y, c.restingY, 0.02f);
  }
}

TEST(Rigidbody, ASecondSolidColliderOnABodyIsIgnoredWithAWarning) {
  PhysicsTestContext context;
  context.CreateFloor();
  // Has to exist before the box is added, since the warning is expected before any step runs.
  LogCapture log;
  GameObject& object = context.CreateSphere({0.0f, 3.0f, 0.0f}, 0.5f, 1.0f, "ball");
  // If this box were used, its half height would hold the object at y = 2 instead of 0.5, so the
  // resting height tells which collider won.
  object.AddComponent<BoxCollider>().SetSize(glm::vec3(4.0f));
  EXPECT_TRUE(log.Contains("ball: a body takes one solid collider; the others are ignored", "Physics"));
  context.Simulate(3.0);
  EXPECT_NEAR(object.transform().position().y, 0.5f,
              0.02f);  // the sphere, not the big box, rests on the floor
}

TEST(Rigidbody, EachForceModeChangesVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float atOnce;     // Δv.x right after AddForce
    float afterStep;  // Δv.x after one fixed step
  };
  // Mass 2, a push of 4 along X, dt 0.02.
  const Case cases[] = {
      {ForceMode::Force, 0.0f, 4.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 0.0f, 4.0f * 0.02f},
      {ForceMode::Impulse, 4.0f / 2.0f, 4.0f / 2.0f},
      {ForceMode::VelocityChange, 4.0f, 4.0f},
  };
  // Force divides by the mass and spreads over the step: 4 / 2 * 0.02 = 0.04. Acceleration skips
  // the mass: 0.08. Impulse divides by the mass but acts at once: 2. VelocityChange applies the 4
  // as it is.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    PhysicsTestContext context;
    context.world.SetGravity(glm::vec3(0.0f));
    Rigidbody& body = *context.CreateSphere({0.0f, 5.0f, 0.0f}, 0.5f, 2.0f).GetComponent<Rigidbody>();
    body.AddForce({4.0f, 0.0f, 0.0f}, c.mode);
    // Read before any step: the two instant modes must already show, while the other two wait for
    // the step.
    EXPECT_NEAR(body.velocity().x, c.atOnce, 1e-6f);
    context.Step();
    EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-6f);
    context.Step();  // a force lasts one step only
    EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-6f);
  }
}

TEST(Rigidbody, DragTakesItsShareOfTheVelocityEachStep) {
  PhysicsTestContext context;
  context.world.SetGravity(glm::vec3(0.0f));
  Rigidbody& body = *context.CreateSphere({0.0f, 5.0f, 0.0f}).GetComponent<Rigidbody>();
  body.SetDrag(2.0f);
  body.SetVelocity({10.0f, 0.0f, 0.0f});
  context.Step();
  // Each step keeps 1 - 2 * 0.02 = 0.96 of the speed: 10, then 9.6, then 9.216. The loss is taken
  // from the current speed, not the starting one.
  EXPECT_NEAR(body.velocity().x, 10.0f * (1.0f - 2.0f * 0.02f), 1e-4f);
  context.Step();
  EXPECT_NEAR(body.velocity().x, 10.0f * std::pow(1.0f - 2.0f * 0.02f, 2.0f), 1e-4f);
}

TEST(Rigidbody, AKinematicBodyNeitherFallsNorTakesForces) {
  PhysicsTestContext context;
  GameObject& object = context.CreateSphere({0.0f, 5.0f, 0.0f});
  Rigidbody& body = *object.GetComponent<Rigidbody>();
  body.SetIsKinematic(true);
  // Forces are given after the switch to kinematic. The full second that follows would reveal any
  // that had been stored, and gravity as well.
  body.AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
  body.AddExplosionForce(100.0f, {0.0f, 4.0f, 0.0f}, 5.0f);
  context.Simulate(1.0);
  EXPECT_EQ(object.transform().position(), glm::vec3(0.0f, 5.0f, 0.0f));
}

TEST(Rigidbody, AMovingKinematicBoxPushesASphere) {
  // The same scene is run for both ways of driving the body, which must give the same motion and
  // the same collision data.
  for (const bool useMovePosition : {false, true}) {
    SCOPED_TRACE(useMovePosition ? "MovePosition" : "transform");
    PhysicsTestContext context;
    context.CreateFloor();
    GameObject& box = context.CreateBox({-2.0f, 0.5f, 0.0f}, glm::vec3(1.0f), "pusher");
    box.AddComponent<Rigidbody>().SetIsKinematic(true);
    box.AddComponent<Mover>(2.0f, useMovePosition);
    GameObject& sphere = context.CreateSphere({0.0f, 0.5f, 0.0f});
    std::vector<PhysicsEvent> log;
    auto& events = sphere.AddComponent<EventRecorder>(log);
    // The box's front starts at -1.5 and the ball's back at -0.5, so they meet after about 0.5 s.
    // In 1.5 s the box travels 3, from -2 to 1, which puts its front face at 1.5.
    context.Simulate(1.5);
    EXPECT_NEAR(box.transform().position().x, 1.0f, 0.05f);  // the transform follows MovePosition too
    EXPECT_NEAR(box.transform().position().y, 0.5f, 1e-4f);  // and nothing else moves it
    EXPECT_GT(sphere.transform().position().x, 1.5f);        // ahead of the box's front face
    // The simulation knows the box's motion: it is the box's velocity and the speed of the hit.
    EXPECT_NEAR(box.GetComponent<Rigidbody>()->velocity().x, 2.0f, 1e-3f);
    // Fatal on a mismatch because index 1 is read next. The ball touches the floor from the start,
    // so that entry comes first.
    ASSERT_EQ(events.collisions.size(), 2u);  // the floor it rests on, then the box
    const Collision& hit = events.collisions[1];
    EXPECT_EQ(hit.gameObject, &box);
    // The ball is at rest when struck, so its velocity minus the box's is 0 - 2. A box that merely
    // jumped from place to place would report no speed here.
    EXPECT_NEAR(hit.relativeVelocity.x, -2.0f, 1e-3f);
  }
}

TEST(Rigidbody, MovePositionPlacesADynamicBodyOnceAndLetsItFall) {
  PhysicsTestContext context;
  GameObject& ball = context.CreateSphere({0.0f, 5.0f, 0.0f});
  Rigidbody& body = *ball.GetComponent<Rigidbody>();
  // On a dynamic body this is a single placement carried out by the next step, not a hold: the x
  // matches exactly while the y has already begun to fall.
  body.MovePosition({3.0f, 10.0f, 0.0f});
  body.MoveRotation(QuatFromEuler({0.0f, 90.0f, 0.0f}));
  context.Step();
  EXPECT_EQ(ball.transform().position().x, 3.0f);
  EXPECT_LT(ball.transform().position().y, 10.0f);
  EXPECT_NEAR(glm::angle(ball.transform().rotation()), glm::radians(90.0f), 1e-4f);
  context.Simulate(0.5);
  // Half a second of free fall is 0.5 * 9.81 * 0.25, about 1.23 m. The 0.2 leaves room for error,
  // so the ball must be below roughly 8.97.
  EXPECT_LT(ball.transform().position().y, 10.0f - 0.5f * 9.81f * 0.25f + 0.2f);
}

TEST(Rigidbody, FrozenRotationSlidesWhereAFreeBodyRolls) {
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    PhysicsTestContext context;
    context.CreateFloor();
    GameObject& object = context.CreateSphere({0.0f, 0.5f, 0.0f});
    Rigidbody& body = *object.GetComponent<Rigidbody>();
    body.SetFreezeRotation(frozen);
    // Lets the ball settle into contact first, since without contact there is no friction to turn
    // it.
    context.Simulate(0.2);
    body.SetVelocity({3.0f, 0.0f, 0.0f});
    context.Simulate(0.5);
    if (frozen) {
      // Compared with exact zero: a frozen body gets no spin at all, not merely a small one.
      EXPECT_EQ(glm::length(body.angularVelocity()), 0.0f);
      EXPECT_NEAR(glm::angle(object.transform().rotation()), 0.0f, 1e-4f);
    } else {
      // With a radius of 0.5, rolling at even 0.5 m/s means 1 rad/s, so a free ball that friction
      // has taken hold of passes easily.
      EXPECT_GT(glm::length(body.angularVelocity()), 1.0f);
    }
  }
}

TEST(Rigidbody, AnExplosionPushesNearerBodiesHarderAndNoneBeyondItsRadius) {
  struct Case {
    const char* name;
    glm::vec3 position;  // of a sphere of radius 0.5
    float radius;
    float upwardsModifier;
    glm::vec3 expected;  // velocity after an impulse of 10 from the origin, mass 1
  };
  // Length of (2, 1, 0), the direction in the lifted case. The modifier of 1 lowers the point the
  // push comes from by 1, tilting it upwards, while the strength of 7.5 is still worked out from
  // the real centre.
  const float s5 = std::sqrt(5.0f);
  const Case cases[] = {
      {"near", {2.0f, 0.0f, 0.0f}, 6.0f, 0.0f, {10.0f * (1.0f - 1.5f / 6.0f), 0.0f, 0.0f}},
      {"farther", {4.0f, 0.0f, 0.0f}, 6.0f, 0.0f, {10.0f * (1.0f - 3.5f / 6.0f), 0.0f, 0.0f}},
      {"nearest point on the radius", {6.5f, 0.0f, 0.0f}, 6.0f, 0.0f, glm::vec3(0.0f)},
      {"beyond", {10.0f, 0.0f, 0.0f}, 6.0f, 0.0f, glm::vec3(0.0f)},
      {"other side", {0.0f, 0.0f, -2.0f}, 6.0f, 0.0f, {0.0f, 0.0f, -7.5f}},
      {"no fall-off", {10.0f, 0.0f, 0.0f}, 0.0f, 0.0f, {10.0f, 0.0f, 0.0f}},
      {"lifted", {2.0f, 0.0f, 0.0f}, 6.0f, 1.0f, glm::vec3(2.0f, 1.0f, 0.0f) / s5 * 7.5f},
  };
  // Distance counts to the nearest point of the ball: at x = 2 it is 1.5, leaving 1 - 1.5 / 6 =
  // 0.75 of the impulse, or 7.5. At x = 6.5 it equals the radius of 6 and nothing is left. A
  // radius of 0 turns off both the fall-off and the limit, so a ball 10 away gets the full push.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestContext context;
    context.world.SetGravity(glm::vec3(0.0f));
    Rigidbody& body = *context.CreateSphere(c.position).GetComponent<Rigidbody>();
    // Impulse mode changes the velocity at once, so the checks follow without a step.
    body.AddExplosionForce(10.0f, glm::vec3(0.0f), c.radius, c.upwardsModifier, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(body.velocity().y, c.expected.y, 1e-4f);
    EXPECT_NEAR(body.velocity().z, c.expected.z, 1e-4f);
  }
}

}  // namespace
}  // namespace whirl
