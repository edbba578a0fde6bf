/*
 * Checks the demo scene of a ball dropped on a floor: that the drop repeats exactly, that the ball
 * settles, and that the camera sees it all. Each run builds its own Scene, so no state passes
 * between drops.
 */
#include "app/TestScene.h"

#include <cstring>

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

struct Outcome {
  glm::vec3 position;
  glm::quat rotation;
};

// The pose is returned by value because the scene, and the ball with it, is destroyed on return.
Outcome DropBall(double seconds) {
  Scene scene;
  const TestScene demo = TestScene::Build(scene);
  scene.Advance(seconds);
  return {demo.ball->transform().position(), demo.ball->transform().rotation()};
}

TEST(TestScene, TheSameDropInFreshScenesEndsBitIdentical) {
  const Outcome a = DropBall(2.5);
  const Outcome b = DropBall(2.5);
  // Comparing bytes allows no tolerance: even 0.0 against -0.0 fails.
  EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0);
  EXPECT_EQ(std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation), 0);
}

TEST(TestScene, TheBallFallsAndComesToRestOnTheFloorTop) {
  Scene scene;
  const TestScene demo = TestScene::Build(scene);
  scene.Advance(0.3);
  const float early = demo.ball->transform().position().y;
  EXPECT_LT(early, TestScene::dropHeight - 0.3f);  // free fall: about 0.44 m after 0.3 s
  EXPECT_GT(early, TestScene::ballRadius + 0.5f);

  // Continues the same drop, to 3.0 s in all.
  scene.Advance(2.7);
  const glm::vec3 p = demo.ball->transform().position();
  const float bottom = p.y - TestScene::ballRadius;
  EXPECT_NEAR(bottom, 0.0f, 0.005f) << "floor top is y = 0";
  EXPECT_NEAR(p.x, 0.0f, 1e-3f);
  EXPECT_NEAR(p.z, 0.0f, 1e-3f);
  EXPECT_LT(glm::length(demo.ball->GetComponent<Rigidbody>()->velocity()), 0.01f);
}

TEST(TestScene, TheCameraFramesTheBallAndTheWholeFloor) {
  Scene scene;
  const TestScene demo = TestScene::Build(scene);
  // At 540 by 960 the aspect is 0.5625, so the floor's width is the tighter fit.
  demo.camera->SetPixelSize(540, 960);
  const float r = TestScene::floorRadius;
  for (const glm::vec3 p :
       {glm::vec3(0, TestScene::ballRadius, 0), glm::vec3(r, 0, 0), glm::vec3(-r, 0, 0), glm::vec3(0, 0, r),
        glm::vec3(0, 0, -r), glm::vec3(0, TestScene::dropHeight, 0)}) {
    // Inside the picture x and y lie between 0 and 1; z is the depth, which must pass the near
    // plane.
    const glm::vec3 v = demo.camera->WorldToViewportPoint(p);
    EXPECT_GT(v.x, 0.0f);
    EXPECT_LT(v.x, 1.0f);
    EXPECT_GT(v.y, 0.0f);
    EXPECT_LT(v.y, 1.0f);
    EXPECT_GT(v.z, demo.camera->nearClipPlane);
  }
}

}  // namespace
}  // namespace whirl
