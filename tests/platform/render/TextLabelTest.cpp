#include "platform/render/TextLabel.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

// A camera at the origin looking along +Z with a 60 degree view, 540 x 960 pixels: at distance d
// one metre spans 960 / (2 d tan 30°) = 831.4 / d pixels of height.
struct LabelContext {
  Scene scene;
  Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
  TextLabel& label = scene.CreateObject("name").AddComponent<TextLabel>();
  const glm::vec2 picture{540, 960};
};

TEST(TextLabel, IsSizedByPerspectiveWithinAReadableRange) {
  struct Case {
    glm::vec3 at;
    bool shown;
    glm::vec2 centre;
    float capPixels;
  };
  const float perMetre = 960.0f / (2.0f * std::tan(glm::radians(30.0f)));
  const Case cases[] = {
      {{0, 0, 20}, true, {270, 480}, 0.8f * perMetre / 20.0f},   // 33 px: as perspective has it
      {{0, 0, 2}, true, {270, 480}, TextLabel::maxCapPixels},    // close: no larger than the cap
      {{0, 0, 200}, true, {270, 480}, TextLabel::minCapPixels},  // far: still readable
      {{2, 1, 20}, true, {270 + 2 * perMetre / 20, 480 + perMetre / 20}, 0.8f * perMetre / 20.0f},
      {{0, 0, -5}, false, {}, 0},    // behind the camera
      {{0, 0, 0.1f}, false, {}, 0},  // nearer than the near plane
  };
  LabelContext c;
  for (const Case& row : cases) {
    c.label.transform().SetPosition(row.at);
    TextLabel::Placement placed;
    ASSERT_EQ(c.label.PlaceOn(c.camera, c.picture, placed), row.shown) << row.at.z;
    if (!row.shown) continue;
    EXPECT_NEAR(placed.centre.x, row.centre.x, 0.01f) << row.at.z;
    EXPECT_NEAR(placed.centre.y, row.centre.y, 0.01f) << row.at.z;
    EXPECT_NEAR(placed.capPixels, row.capPixels, 0.01f) << row.at.z;
    EXPECT_FLOAT_EQ(placed.depth, row.at.z);
  }
}

TEST(TextLabel, IsListedWhileEnabledOnAnActiveObject) {
  LabelContext c;
  const RenderWorld& world = RenderWorld::Of(c.scene);
  EXPECT_EQ(world.labels(), std::vector<TextLabel*>{&c.label});
  c.label.gameObject().SetActive(false);
  EXPECT_TRUE(world.labels().empty());
  c.label.gameObject().SetActive(true);
  c.label.SetEnabled(false);
  EXPECT_TRUE(world.labels().empty());
}

}  // namespace
}  // namespace whirl
