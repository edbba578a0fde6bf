/*
 * Fits a light's projection to a camera's view and maps world points through it to see where they
 * land in the shadow map. ShadowContext supplies a scene, a camera and a slanted light; ToMap does
 * the mapping for all the tests. Points inside the map have coordinates from -1 to 1.
 */
#include "platform/render/ShadowProjection.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

struct ShadowContext {
  Scene scene;
  Camera* camera = nullptr;
  // Deliberately not of unit length (about 1.23), so Fit cannot rely on a normalised direction.
  const glm::vec3 light{0.4f, -1.0f, 0.6f};
  ShadowContext() {
    GameObject& object = scene.CreateObject("Camera");
    object.transform().SetPosition({0, 8, -8});
    // LookAt depends on where the object stands, so the position is set first.
    object.transform().LookAt({0, 0, 0});
    camera = &object.AddComponent<Camera>();
  }
  Transform& eye() { return camera->transform(); }
};

glm::vec3 ToMap(const ShadowProjection& shadow, const glm::vec3& world) {
  const glm::vec4 clip = shadow.viewProjection * glm::vec4(world, 1.0f);
  return glm::vec3(clip) / clip.w;
}

TEST(ShadowProjection, HoldsEveryCornerOfTheViewUpToTheShadowDistance) {
  ShadowContext c;
  for (const glm::vec3 euler : {glm::vec3(45, 0, 0), glm::vec3(10, 70, 0), glm::vec3(80, 200, 5)}) {
    c.eye().SetEulerAngles(euler);
    const ShadowProjection shadow = ShadowProjection::Fit(*c.camera, c.light, 30.0f, 2048);
    // Near and far depth with the four viewport corners make the eight corners of the visible
    // volume.
    for (float z : {c.camera->nearClipPlane, 30.0f})
      for (float x : {0.0f, 1.0f})
        for (float y : {0.0f, 1.0f}) {
          const glm::vec3 p = ToMap(shadow, c.camera->ViewportToWorldPoint({x, y, z}));
          for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(p[axis], -1.0f) << "axis " << axis;
            EXPECT_LE(p[axis], 1.0f) << "axis " << axis;
          }
        }
  }
}

TEST(ShadowProjection, ACasterTowardTheLightStillLandsInTheMap) {
  ShadowContext c;
  const ShadowProjection shadow = ShadowProjection::Fit(*c.camera, c.light, 20.0f, 1024, 50.0f);
  // The light direction points away from the light, so subtracting it moves toward the light. The
  // point is 40 beyond the radius, less than the 50 passed to Fit.
  const glm::vec3 above = shadow.centre - glm::normalize(c.light) * (shadow.radius + 40.0f);
  const glm::vec3 p = ToMap(shadow, above);
  EXPECT_GE(p.z, -1.0f);
  EXPECT_LT(p.z, ToMap(shadow, shadow.centre).z);  // nearer the light, smaller depth
}

// Turning the camera keeps the box size; moving it shifts the map by whole texels only, so a
// still object's shadow does not shimmer while the camera follows a spinner.
TEST(ShadowProjection, SizeIgnoresTurningAndMovesSnapToWholeTexels) {
  ShadowContext c;
  const ShadowProjection a = ShadowProjection::Fit(*c.camera, c.light, 25.0f, 1024);
  c.eye().SetEulerAngles({30, 123, 0});
  c.eye().SetPosition({0.37f, 8.1f, -7.77f});
  const ShadowProjection b = ShadowProjection::Fit(*c.camera, c.light, 25.0f, 1024);
  EXPECT_FLOAT_EQ(a.radius, b.radius);
  const glm::vec3 still(1.0f, 0.0f, 2.0f);
  // Map coordinates span 2 units over 1024 texels, so half the difference times 1024 is the shift
  // in texels; 2 / 1024 is exactly one.
  const glm::vec2 shift = (glm::vec2(ToMap(b, still)) - glm::vec2(ToMap(a, still))) * 0.5f * 1024.0f;
  EXPECT_NEAR(shift.x, std::round(shift.x), 2e-2f);
  EXPECT_NEAR(shift.y, std::round(shift.y), 2e-2f);
}

}  // namespace
}  // namespace whirl
