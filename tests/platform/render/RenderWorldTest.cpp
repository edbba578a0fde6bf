/*
 * Checks which renderers, cameras and lights a scene's RenderWorld reports as objects and
 * components are switched on and off or destroyed. The world is fetched once by reference and
 * reread after changes, so the tests see its lists change in place. The light test only needs a
 * transform.
 */
#include "platform/render/RenderWorld.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

TEST(RenderWorld, ListsWhatIsEnabledOnActiveObjects) {
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  auto& ra = a.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MakeBox()), Material());
  auto& rb = b.AddComponent<MeshRenderer>();
  const RenderWorld& world = RenderWorld::Of(scene);
  EXPECT_EQ(world.renderers(), (std::vector<MeshRenderer*>{&ra, &rb}));

  a.SetActive(false);
  EXPECT_EQ(world.renderers(), (std::vector<MeshRenderer*>{&rb}));
  // Here the component is disabled while its object stays active; above, the object was
  // deactivated. Either one is enough to drop out of the list.
  rb.SetEnabled(false);
  EXPECT_TRUE(world.renderers().empty());
  a.SetActive(true);
  rb.SetEnabled(true);
  EXPECT_EQ(world.renderers(), (std::vector<MeshRenderer*>{&ra, &rb}));

  scene.Destroy(a);
  scene.Frame(1.0 / 60.0);
  EXPECT_EQ(world.renderers(), (std::vector<MeshRenderer*>{&rb}));
}

TEST(RenderWorld, MainCameraAndLightAreTheFirstEnabled) {
  Scene scene;
  // A scene without a camera yields null, so callers have to check for it.
  EXPECT_EQ(RenderWorld::Of(scene).mainCamera(), nullptr);
  auto& first = scene.CreateObject("cam1").AddComponent<Camera>();
  auto& second = scene.CreateObject("cam2").AddComponent<Camera>();
  auto& sun = scene.CreateObject("sun").AddComponent<Light>();
  const RenderWorld& world = RenderWorld::Of(scene);
  // Of hands back the system registered in the scene, not a separate world.
  EXPECT_EQ(&RenderWorld::Of(scene), scene.GetSystem<RenderWorld>());
  EXPECT_EQ(world.mainCamera(), &first);
  EXPECT_EQ(world.mainLight(), &sun);
  first.SetEnabled(false);
  EXPECT_EQ(world.mainCamera(), &second);
}

TEST(Light, ShinesAlongItsForwardAxis) {
  Scene scene;
  GameObject& object = scene.CreateObject("sun");
  // A pitch of 90 degrees tips the forward axis from +Z to straight down, hence y = -1.
  object.transform().SetEulerAngles({90, 0, 0});
  const auto& light = object.AddComponent<Light>();
  EXPECT_NEAR(light.direction().y, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace whirl
