// Spheres against cylinders meet through the exact sphere-cylinder test: they rest on a disc's
// top, leave it over its round rim, bounce off a pillar's side, lie on a cylinder turned on its
// side, and the pair behaves the same whichever of the two the world met first.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestContext.h"

namespace whirl {
namespace {

// The pointer from GetComponent is dereferenced unchecked, so pass only objects that carry a
// Rigidbody, as those from CreateSphere do and those from CreateFloor do not.
Rigidbody& Body(GameObject& object) { return *object.GetComponent<Rigidbody>(); }

TEST(SphereCylinder, ASphereRestsOnTheTopOfADisc) {
  PhysicsTestContext context;
  context.CreateFloor();
  // Placed about 3.6 m off the disc's axis, so a contact normal that leaned towards or away from
  // the centre would show up as a drift in x.
  GameObject& ball = context.CreateSphere({3.0f, 2.0f, -2.0f}, 0.5f);
  context.Simulate(2.0);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f) << "on the top face, not in it";
  EXPECT_NEAR(Body(ball).velocity().y, 0.0f, 0.05f);
  EXPECT_NEAR(ball.transform().position().x, 3.0f, 1e-3f) << "the top pushes straight up";
}

TEST(SphereCylinder, ASphereSlidingPastTheRoundRimFallsAndOneInsideItDoesNot) {
  struct Case {
    glm::vec3 direction;  // the slide, at 6 m/s from the centre of a disc of radius 5
    bool falls;
  };
  // Both slides have unit length (0.6² + 0.8² = 1), so each ball passes the rim 5 m out after
  // about 0.83 s and has over a second left to fall. The zero direction is the control that stays
  // put.
  const Case cases[] = {{{1.0f, 0.0f, 0.0f}, true}, {{0.6f, 0.0f, 0.8f}, true}, {{0.0f, 0.0f, 0.0f}, false}};
  for (const Case& c : cases) {
    PhysicsTestContext context;
    context.CreateFloor(5.0f).GetComponent<CylinderCollider>()->SetFriction(0.0f);
    GameObject& ball = context.CreateSphere({0.0f, 0.5f, 0.0f}, 0.5f);
    ball.GetComponent<SphereCollider>()->SetFriction(0.0f);  // ice: it slides all the way
    Body(ball).SetFreezeRotation(true);
    // Lets the ball settle on the disc before it is pushed.
    context.Simulate(0.3);
    Body(ball).SetVelocity(6.0f * c.direction);
    context.Simulate(2.0);
    // The disc is 1 m thick with its top at y = 0, so a centre below -1 has dropped past its
    // underside, while a resting ball stays near 0.5.
    EXPECT_EQ(ball.transform().position().y < -1.0f, c.falls)
        << "sliding along " << c.direction.x << ", " << c.direction.z;
  }
}

TEST(SphereCylinder, APillarsSidePushesASphereBackOutwards) {
  PhysicsTestContext context;
  GameObject& pillar = context.scene.CreateObject("pillar");
  pillar.transform().SetPosition({0.0f, 0.0f, 0.0f});
  auto& side = pillar.AddComponent<CylinderCollider>();
  side.SetRadius(1.0f);
  side.SetHeight(4.0f);
  side.SetBounciness(1.0f);
  GameObject& ball = context.CreateSphere({-4.0f, 0.0f, 0.0f}, 0.5f);
  Rigidbody& body = Body(ball);
  // With gravity on, the fall alone would break the check on vertical velocity below.
  body.SetUseGravity(false);
  body.SetFreezeRotation(true);
  body.GetComponent<SphereCollider>()->SetBounciness(1.0f);
  body.SetVelocity({5.0f, 0.0f, 0.0f});
  // The surfaces meet when the centre is at x = -1.5, 2.5 m away: 0.5 s at 5 m/s, which leaves a
  // second for the way back.
  context.Simulate(1.5);
  EXPECT_LT(body.velocity().x, -2.0f) << "bounced back the way it came";
  EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
  EXPECT_NEAR(body.velocity().z, 0.0f, 0.05f);
  EXPECT_LT(ball.transform().position().x, -1.5f) << "never inside the pillar";
}

TEST(SphereCylinder, ASphereLiesOnACylinderTurnedOnItsSide) {
  PhysicsTestContext context;
  GameObject& log = context.scene.CreateObject("log");
  // The quarter turn about Z lays the cylinder's axis along X, so it spans x = -5 to 5 and its
  // ridge is at y = 1.
  log.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
  auto& round = log.AddComponent<CylinderCollider>();
  round.SetRadius(1.0f);
  round.SetHeight(10.0f);
  // At z = 0 the ball comes down right on the ridge, where the surface has no sideways slope.
  GameObject& ball = context.CreateSphere({2.0f, 3.0f, 0.0f}, 0.5f);
  Body(ball).SetFreezeRotation(true);
  context.Simulate(0.8);
  EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.05f) << "on the curved top, along the log's length";
  EXPECT_NEAR(ball.transform().position().x, 2.0f, 0.05f);
}

TEST(SphereCylinder, TheOutcomeDoesNotDependOnWhichOfThePairCameFirst) {
  const auto drop = [](bool floorFirst) {
    PhysicsTestContext context;
    GameObject* ball = nullptr;
    if (!floorFirst) ball = &context.CreateSphere({1.0f, 1.5f, 0.5f}, 0.5f);
    context.CreateFloor();
    if (floorFirst) ball = &context.CreateSphere({1.0f, 1.5f, 0.5f}, 0.5f);
    Body(*ball).SetVelocity({2.0f, 0.0f, 1.0f});
    context.Simulate(1.0);
    // Returned by value, since the scene and its ball are gone once the lambda ends.
    return ball->transform().position();
  };
  const glm::vec3 a = drop(true), b = drop(false);
  EXPECT_NEAR(a.y, 0.5f, 0.03f);
  // Comparing whole positions also catches sideways differences, and ties b to the height checked
  // for a.
  EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace whirl
