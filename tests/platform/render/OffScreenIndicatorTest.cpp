#include "platform/render/OffScreenIndicator.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

// A camera at the origin looking along +Z, 540 x 960 pixels, 60 degree view: at 10 m the picture
// spans ±5.77 m up and down and ±3.25 m sideways.
TEST(OffScreenIndicator, PlacesTheArrowOnTheInsetEdgeTowardTheTarget) {
  struct Case {
    const char* name;
    glm::vec3 world;
    bool onScreen;
    glm::vec2 position;
    float angle;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true, {270, 480}, 0},
      {"right", {20, 0, 10}, false, {540 - 40, 480}, 0},
      {"left", {-20, 0, 10}, false, {40, 480}, 180},
      {"above", {0, 30, 10}, false, {270, 960 - 40}, 90},
      {"behind and to the right", {5, 0, -10}, false, {540 - 40, 480}, 0},
      {"straight behind", {0, 0, -10}, false, {270, 40}, -90},
      // Up and right at 45 degrees in pixels: the top edge is 440 px away, the side only 230.
      {"up and to the right", {20, 20, 10}, false, {540 - 40, 480 + 230}, 45},
  };
  Scene scene;
  Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
  for (const Case& row : cases) {
    const auto placed = OffScreenIndicator::Place(camera, row.world, {540, 960}, 40.0f);
    EXPECT_EQ(placed.onScreen, row.onScreen) << row.name;
    if (!row.onScreen) {
      EXPECT_NEAR(placed.position.x, row.position.x, 0.05f) << row.name;
      EXPECT_NEAR(placed.position.y, row.position.y, 0.05f) << row.name;
      EXPECT_NEAR(placed.angle, row.angle, 0.01f) << row.name;
    }
  }
  // Room kept for counters along the top: an arrow up stops lower, one down does not move.
  EXPECT_NEAR(OffScreenIndicator::Place(camera, {0, 30, 10}, {540, 960}, 40.0f, 100.0f).position.y, 960 - 140,
              0.05f);
  EXPECT_NEAR(OffScreenIndicator::Place(camera, {0, 0, -10}, {540, 960}, 40.0f, 100.0f).position.y, 40,
              0.05f);
}

TEST(OffScreenIndicator, KeepsItsTargetsUntilRemovedOrDestroyed) {
  Scene scene;
  auto& indicator = scene.CreateObject("hud").AddComponent<OffScreenIndicator>();
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  GameObject& c = scene.CreateObject("c");
  indicator.AddTarget(&a);
  indicator.AddTarget(&b);
  indicator.AddTarget(&a);
  indicator.AddTarget({});
  EXPECT_EQ(indicator.targets(), (std::vector<ObjectRef>{&a, &b, &a}));
  indicator.RemoveTarget(&a);  // every entry for it
  indicator.RemoveTarget(&c);  // unknown: nothing happens
  EXPECT_EQ(indicator.targets(), std::vector<ObjectRef>{&b});

  indicator.AddTarget(&c);
  scene.Destroy(b);
  scene.Frame(0.02);
  ASSERT_EQ(indicator.targets().size(), 2u);
  EXPECT_FALSE(indicator.targets()[0]) << "a destroyed target reads empty";
  indicator.AddTarget(&a);
  EXPECT_EQ(indicator.targets(), (std::vector<ObjectRef>{&c, &a})) << "and goes on the next change";
  EXPECT_EQ(RenderWorld::Of(scene).indicators(), std::vector<OffScreenIndicator*>{&indicator});
}

}  // namespace
}  // namespace whirl
