/*
 * Checks blending between two camera poses, and putting a pose on a camera and reading it back.
 * Both tests work from the same constant poses, so the expected numbers follow from those.
 * Rotations are compared through inverse(a) * b, the turn that leads from one to the other, whose
 * angle is near zero when they agree.
 */
#include "platform/render/CameraPose.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

// Looking down the +z axis from the origin, and from 10 m up, straight down, turned half round.
const CameraPose level{{0, 0, 0}, glm::quat(1, 0, 0, 0), 40.0f};
const CameraPose above{{10, 10, 0}, QuatFromEuler({90, 180, 0}), 60.0f};

TEST(CameraPose, ABlendHoldsItsEndsExactlyAndGoesHalfWayAtAHalf) {
  for (const float t : {-1.0f, 0.0f}) {
    const CameraPose at = Blend(level, above, t);
    EXPECT_EQ(at.position, level.position);
    EXPECT_EQ(at.rotation, level.rotation);
    EXPECT_EQ(at.fieldOfView, level.fieldOfView);
  }
  for (const float t : {1.0f, 2.0f}) {
    const CameraPose at = Blend(level, above, t);
    EXPECT_EQ(at.position, above.position);
    EXPECT_EQ(at.rotation, above.rotation);
    EXPECT_EQ(at.fieldOfView, above.fieldOfView);
  }
  const CameraPose half = Blend(level, above, 0.5f);
  EXPECT_NEAR(glm::distance(half.position, glm::vec3(5, 5, 0)), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(half.fieldOfView, 50.0f);
  // The two poses lie half a turn apart, so the blend at 0.5 has to be about 90 degrees away from
  // level.
  const float whole = glm::angle(glm::inverse(level.rotation) * above.rotation);
  EXPECT_NEAR(glm::angle(glm::inverse(level.rotation) * half.rotation), whole * 0.5f, 1e-4f);
}

TEST(CameraPose, ACameraPutInAPoseReadsItBack) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  // With the parent at x = 3, a world x of 10 is a local x of 7, so mixing up the two spaces shows
  // as an error of 3 m.
  parent.transform().SetPosition({3, 0, 0});
  GameObject& eye = scene.CreateObject("eye", &parent.transform());
  Camera& camera = eye.AddComponent<Camera>();
  above.ApplyTo(camera);
  const CameraPose read = CameraPose::Of(camera);
  EXPECT_NEAR(glm::distance(read.position, above.position), 0.0f, 1e-5f) << "world, not local";
  EXPECT_NEAR(glm::angle(glm::inverse(read.rotation) * above.rotation), 0.0f, 1e-3f);
  EXPECT_EQ(camera.fieldOfView, 60.0f);
}

}  // namespace
}  // namespace whirl
