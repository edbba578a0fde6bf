/*
 * Checks the camera's conversions between world, viewport, screen and rays against known geometry,
 * against each other and against the view and projection matrices. Each test builds its own
 * CameraContext, so a changed offset, size or scale does not carry over. Viewport coordinates run
 * from 0 to 1 and screen coordinates count pixels; in both, z is the depth in front of the camera,
 * negative behind it.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace whirl {
namespace {

// A portrait camera 10 m behind and 10 m above the origin, looking at it.
struct CameraContext {
  Scene scene;
  Camera* camera = nullptr;
  CameraContext() {
    GameObject& object = scene.CreateObject("Camera");
    object.transform().SetPosition({0, 10, -10});
    object.transform().LookAt({0, 0, 0});
    camera = &object.AddComponent<Camera>();
    camera->SetPixelSize(540, 960);
  }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

TEST(Camera, TheLookedAtPointIsTheCentreOfTheScreen) {
  // The camera is sqrt(10 * 10 + 10 * 10) = 14.14 m from the origin, and the middle of 540 x 960
  // pixels is (270, 480).
  CameraContext c;
  ExpectNear(c.camera->WorldToScreenPoint({0, 0, 0}), {270, 480, std::sqrt(200.0f)}, 1e-3f);
}

// +X of the world is on the right of a camera facing +Z; above the target is higher up.
TEST(Camera, RightAndUpInTheWorldAreRightAndUpOnScreen) {
  CameraContext c;
  const glm::vec3 centre = c.camera->WorldToViewportPoint({0, 0, 0});
  EXPECT_GT(c.camera->WorldToViewportPoint({1, 0, 0}).x, centre.x);
  EXPECT_GT(c.camera->WorldToViewportPoint({0, 1, 0}).y, centre.y);
  // Measured along the 45 degree line of sight, these depths are about 17.7 and 18.4 m.
  EXPECT_LT(c.camera->WorldToViewportPoint({0, 0, 5}).z, c.camera->WorldToViewportPoint({0, 0, 6}).z);
  EXPECT_LT(c.camera->WorldToViewportPoint({0, 20, -30}).z, 0.0f);  // behind the camera
}

// The GL matrices and the conversions must agree, or picking would miss what is drawn.
TEST(Camera, ConversionsAgreeWithTheMatricesTheRendererUses) {
  CameraContext c;
  const glm::mat4 clipFromWorld = c.camera->projectionMatrix() * c.camera->viewMatrix();
  for (const glm::vec3 world :
       {glm::vec3(0, 0, 0), glm::vec3(2, 1, 3), glm::vec3(-3, 0.5f, -1), glm::vec3(1, -2, 8)}) {
    const glm::vec4 clip = clipFromWorld * glm::vec4(world, 1.0f);
    // Dividing by w gives -1 to 1 across the picture, and * 0.5 + 0.5 brings that to the
    // viewport's 0 to 1, so 0 becomes 0.5.
    const glm::vec2 viewport = (glm::vec2(clip) / clip.w) * 0.5f + 0.5f;
    const glm::vec3 converted = c.camera->WorldToViewportPoint(world);
    EXPECT_NEAR(converted.x, viewport.x, 1e-4f);
    EXPECT_NEAR(converted.y, viewport.y, 1e-4f);
  }
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
  CameraContext c;
  for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(2, 1, 3), glm::vec3(-3, 0.5f, -1)}) {
    ExpectNear(c.camera->ScreenToWorldPoint(c.camera->WorldToScreenPoint(world)), world, 1e-4f);
  }
  const glm::vec3 screen(100, 700, 4);
  ExpectNear(c.camera->ViewportToScreenPoint(c.camera->ScreenToViewportPoint(screen)), screen, 1e-4f);
  // Pixels are divided by the picture's size while the depth passes through: 540 / 540 and 960 /
  // 960 give 1, and 2 stays 2.
  ExpectNear(c.camera->ScreenToViewportPoint({540, 960, 2}), {1, 1, 2}, 1e-6f);
}

TEST(Camera, AScreenRayPassesThroughTheWorldPointDrawnThere) {
  CameraContext c;
  const glm::vec3 world(1.5f, 0.25f, 2.0f);
  const Ray ray = c.camera->ScreenPointToRay(c.camera->WorldToScreenPoint(world));
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  // The direction has unit length, so this dot product is the distance along the ray to the spot
  // nearest the point. The ray passes through the point only if that spot is the point itself.
  const float along = glm::dot(world - ray.origin, ray.direction);
  ExpectNear(ray.GetPoint(along), world, 1e-3f);
  // The ray starts on the near plane, not at the eye. Away from the picture's centre the way there
  // is longer than nearClipPlane, by one over the cosine of the angle between ray and forward
  // axis.
  EXPECT_NEAR(
      glm::distance(ray.origin, c.scene.Find("Camera")->transform().position()),
      c.camera->nearClipPlane / glm::dot(ray.direction, c.scene.Find("Camera")->transform().forward()),
      1e-4f);
}

// A shake moves the eye of the picture, matrices and conversions alike, and never the transform.
TEST(Camera, TheViewOffsetMovesTheEyeOfThePictureButNotTheTransform) {
  CameraContext c;
  const Transform& transform = c.scene.Find("Camera")->transform();
  const glm::vec3 placed = transform.position();
  c.camera->viewOffset = {1, 0, 0};
  EXPECT_EQ(transform.position(), placed);
  ExpectNear(c.camera->eyePosition(), placed + glm::vec3(1, 0, 0), 1e-6f);
  // Eye and point are both shifted by 1 along x, so the point lands where the origin did without
  // the offset, at the same depth.
  ExpectNear(c.camera->WorldToScreenPoint({1, 0, 0}), {270, 480, std::sqrt(200.0f)}, 1e-3f);
  const glm::vec4 clip = c.camera->projectionMatrix() * c.camera->viewMatrix() * glm::vec4(1, 0, 0, 1);
  EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f) << "the matrices look from the same eye";
  ExpectNear(c.camera->ScreenToWorldPoint(c.camera->WorldToScreenPoint({2, 1, 3})), {2, 1, 3}, 1e-4f);
}

TEST(Camera, PixelSizeSetsTheAspectAndIsNeverZero) {
  CameraContext c;
  c.camera->SetPixelSize(1920, 1080);
  EXPECT_FLOAT_EQ(c.camera->aspect(), 1920.0f / 1080.0f);
  // Sizes below one pixel are raised to 1, which keeps the aspect from dividing by zero.
  c.camera->SetPixelSize(0, -5);
  EXPECT_EQ(c.camera->pixelWidth(), 1);
  EXPECT_EQ(c.camera->pixelHeight(), 1);
}

TEST(Camera, ScaleOnTheCameraObjectDoesNotBendTheView) {
  CameraContext c;
  const glm::vec3 before = c.camera->WorldToScreenPoint({1, 2, 3});
  // The view has to follow position and rotation alone. Unequal factors make scale that leaks into
  // it show as a moved point.
  c.scene.Find("Camera")->transform().SetLocalScale({3, 0.5f, 2});
  ExpectNear(c.camera->WorldToScreenPoint({1, 2, 3}), before, 1e-3f);
}

}  // namespace
}  // namespace whirl
