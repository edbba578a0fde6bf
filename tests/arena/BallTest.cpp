// The ball props on a bare physics world: the loose ball's kick and return, and the dragged
// ball following the finger as the camera sees it.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "../platform/physics/PhysicsTestContext.h"
#include "arena/Ball.h"
#include "arena/BallMovement.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace whirl {
namespace {

// Gravity is off because these worlds have no floor: the ball keeps its height and its given
// velocity until something touches it. The world's scene owns the ball, so the reference must not
// outlive the world.
GameObject& LooseBall(PhysicsTestContext& world, const glm::vec3& at, const glm::vec3& velocity) {
  GameObject& ball = world.CreateSphere(at, 0.5f, 1.0f, "ball");
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetVelocity(velocity);
  ball.AddComponent<Ball>();
  return ball;
}

TEST(BallTest, ItKicksItselfOutwardOffAnythingButTheFloorAndTheBumpers) {
  struct Case {
    const char* tag;
    bool kicked;
  };
  // "maxbounce" is kicked while "bounce" is not, so the tag has to match as a whole and not as a
  // part of a longer one.
  const Case cases[] = {
      {"", true}, {"Enemy", true}, {"maxbounce", true}, {"arena", false}, {"bounce", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tag \"" << c.tag << "\"");
    PhysicsTestContext world;
    // A wall on the centre's side of the ball, which rolls in toward it.
    world.CreateBox({4.0f, 0.5f, 0.0f}, {1.0f, 3.0f, 3.0f}, "wall").tag = c.tag;
    // The ball's near side starts at x = 5.5 and would travel 2 m in the second simulated, to 3.5,
    // which is past the wall's middle at 4. The hit therefore falls well within the run.
    GameObject& ball = LooseBall(world, {6.0f, 0.5f, 0.0f}, {-2.0f, 0.0f, 0.0f});
    world.Simulate(1.0);
    const glm::vec3 v = ball.GetComponent<Rigidbody>()->velocity();
    if (c.kicked) {
      // An impulse of 5 N·s adds 5 m/s to 1 kg, while the ball came in at only 2 m/s. Limits of 4
      // here and 1 below keep a kick and a plain rebound clearly apart.
      EXPECT_GT(v.x, 4.0f) << "5 N·s away from the centre on a 1 kg ball";
      EXPECT_NEAR(v.z, 0.0f, 0.1f);
    } else {
      EXPECT_LT(v.x, 1.0f);
    }
  }
}

TEST(BallTest, TwoSecondsAfterLeavingTheEdgeZoneItIsBackStillAboveTheCentre) {
  for (const std::string tag : {"out", "ramp"}) {
    SCOPED_TRACE("zone tagged " + tag);
    PhysicsTestContext world;
    CylinderCollider& zone = world.CreateZone<CylinderCollider>({0.0f, 0.0f, 0.0f});
    // The ball has a radius of 0.5, so it is wholly outside this zone once its centre passes x =
    // 3.5, which is where the loop below stops.
    zone.SetRadius(3.0f);
    zone.SetHeight(4.0f);
    zone.gameObject().tag = tag;
    GameObject& ball = LooseBall(world, {0.0f, 1.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    while (ball.transform().position().x < 3.5f) world.Step();
    // At 10 m/s the ball goes from 3.5 to about 21.5 in 1.8 s. The next 0.4 s brings it to 2.2 s
    // after leaving, past the return; a ball that is not brought back is then near 25.5.
    world.Simulate(1.8);
    EXPECT_GT(ball.transform().position().x, 15.0f) << "not before the two seconds";
    world.Simulate(0.4);
    if (tag == "out") {
      EXPECT_LT(glm::distance(ball.transform().position(), glm::vec3(0.0f, 1.0f, 0.0f)), 1e-4f);
      EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
    } else {
      EXPECT_GT(ball.transform().position().x, 20.0f);
    }
  }
}

TEST(BallMovementTest, ADragSetsTheHorizontalVelocityTheWayTheFingerMovedOnScreen) {
  struct Case {
    float yaw;       // of the camera around the arena, degrees
    glm::vec2 drag;  // pixels
  };
  // Drags of 60 and 120 pixels expect the same speed, as only the direction counts.
  const Case cases[] = {{0.0f, {120.0f, 0.0f}},   {0.0f, {0.0f, 120.0f}},   {90.0f, {120.0f, 0.0f}},
                        {90.0f, {0.0f, -120.0f}}, {215.0f, {-60.0f, 0.0f}}, {215.0f, {0.0f, 60.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << ", drag " << c.drag.x << ", " << c.drag.y);
    PhysicsTestContext world;
    Input& input = world.scene.AddSystem<Input>();
    GameObject& eye = world.scene.CreateObject("camera");
    const float yaw = glm::radians(c.yaw);
    // At yaw 0 the eye is at (0, 10, -10) and the flattened view ahead is +z, so an upward drag of
    // 120 pixels should give a velocity of (0, 0.5, 7). At yaw 90 the eye is at (-10, 10, 0) and
    // ahead is +x.
    eye.transform().SetPosition(glm::vec3(-std::sin(yaw), 1.0f, -std::cos(yaw)) * 10.0f);
    eye.transform().LookAt(glm::vec3(0.0f));
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetPixelSize(540, 960);

    GameObject& ball = world.CreateSphere({0.0f, 1.0f, 0.0f}, 0.5f, 1.0f, "ball");
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    BallMovement& mover = ball.AddComponent<BallMovement>();
    mover.speed = 7.0f;
    world.Step();
    // Gravity is off, so this upward speed changes only if the mover overwrites it.
    rb.SetVelocity(glm::vec3(0.0f, 0.5f, 0.0f));

    const glm::vec2 from(270.0f, 400.0f);
    // The press gets a step of its own before the move, so the drag has a starting point to be
    // measured from.
    input.PointerDown(from.x, from.y);
    world.Step();
    input.PointerMove(from.x + c.drag.x, from.y + c.drag.y);
    world.Step();
    world.Step();  // the step after the frame that read the move

    // Screen right and up are the camera's right and its view ahead, flattened on the arena.
    const glm::vec3 right =
        glm::normalize(glm::vec3(eye.transform().right().x, 0.0f, eye.transform().right().z));
    // The camera looks down at 45 degrees, so flattening shortens the forward vector to about
    // 0.71; normalizing makes up for that.
    const glm::vec3 ahead =
        glm::normalize(glm::vec3(eye.transform().forward().x, 0.0f, eye.transform().forward().z));
    const glm::vec3 expected = glm::normalize(c.drag.x * right + c.drag.y * ahead) * mover.speed;
    const glm::vec3 v = rb.velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-3f);
    EXPECT_NEAR(v.z, expected.z, 1e-3f);
    EXPECT_NEAR(v.y, 0.5f, 1e-4f) << "the vertical velocity is kept";

    input.PointerUp();
    world.Step();
    // Neither the direction nor the length matches what a drag would set, so a mover still writing
    // after the release would show.
    rb.SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
    world.Step();
    EXPECT_FALSE(mover.touchBegan);
    EXPECT_EQ(rb.velocity(), glm::vec3(1.0f, 0.0f, 0.0f)) << "a released ball rolls on";
  }
}

// Two runs differ only in the other ball's tag, so the gap between its final speeds is the shove
// itself, apart from the ordinary collision.
TEST(BallMovementTest, AnEnemyItMeetsIsShovedAgainstTheBallsMotion) {
  float enemyVx[2] = {0.0f, 0.0f};  // untagged, tagged "Enemy"
  for (const bool enemy : {false, true}) {
    PhysicsTestContext world;
    GameObject& ball = world.CreateSphere({0.0f, 1.0f, 0.0f}, 0.5f, 1.0f, "ball");
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    ball.AddComponent<BallMovement>();
    GameObject& other = world.CreateSphere({2.0f, 1.0f, 0.0f}, 0.5f, 1.0f, "other");
    other.GetComponent<Rigidbody>()->SetUseGravity(false);
    if (enemy) other.tag = "Enemy";
    world.Step();
    // The centres are 2 m apart and the radii add up to 1, which leaves a gap of 1 m. At 4 m/s
    // they meet after 0.25 s, halfway through the run.
    ball.GetComponent<Rigidbody>()->SetVelocity({4.0f, 0.0f, 0.0f});
    world.Simulate(0.5);
    enemyVx[enemy ? 1 : 0] = other.GetComponent<Rigidbody>()->velocity().x;
  }
  EXPECT_GT(enemyVx[0], 1.0f) << "the plain hit pushes it on";
  EXPECT_LT(enemyVx[1], enemyVx[0] - 1.0f) << "twice the ball's velocity back toward the ball";
}

}  // namespace
}  // namespace whirl
