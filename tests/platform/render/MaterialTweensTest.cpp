/*
 * Drives texture offset and tiling tweens through scene time and reads the values back from the
 * renderer's materials. TweenContext registers the tween system and one renderer; a test starts
 * tweens, advances the scene and then compares. The tweens depend on the renderer's object and end
 * when it is destroyed.
 */
#include "platform/render/MaterialTweens.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {
namespace {

struct TweenContext {
  Scene scene;
  TweenSystem& tweens = scene.AddSystem<TweenSystem>(scene);
  GameObject& object = scene.CreateObject("floor");
  MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
};

TEST(MaterialTweens, OffsetAndTilingMoveOnlyThisRenderersMaterial) {
  TweenContext c;
  MeshRenderer& other = c.scene.CreateObject("other").AddComponent<MeshRenderer>();
  c.renderer.material().mainTextureOffset = {1.0f, 0.0f};
  TweenTextureOffset(c.tweens, c.renderer, {3.0f, 2.0f}, 1.0).SetEase(Ease::Linear);
  TweenTextureTiling(c.tweens, c.renderer, {4.0f, 4.0f}, 2.0).SetEase(Ease::Linear);
  c.scene.Advance(0.5);
  // Half of the 1 s tween from (1, 0) to (3, 2) gives (2, 1). The tiling tween is a quarter
  // through its 2 s, so 1 + 3 * 0.25 = 1.75.
  EXPECT_NEAR(c.renderer.material().mainTextureOffset.x, 2.0f, 1e-4f);
  EXPECT_NEAR(c.renderer.material().mainTextureOffset.y, 1.0f, 1e-4f);
  EXPECT_NEAR(c.renderer.material().mainTextureScale.x, 1.75f, 1e-4f);
  c.scene.Advance(1.5);
  EXPECT_EQ(c.renderer.material().mainTextureOffset, glm::vec2(3.0f, 2.0f));
  EXPECT_EQ(c.renderer.material().mainTextureScale, glm::vec2(4.0f, 4.0f));
  EXPECT_EQ(other.material().mainTextureOffset, glm::vec2(0.0f));
}

TEST(MaterialTweens, AMaterialIndexPicksTheMaterialAsDrawingDoes) {
  TweenContext c;
  c.renderer.materials.resize(2);
  TweenTextureOffset(c.tweens, c.renderer, {1.0f, 0.0f}, 1.0, 1);
  // Capturing starts after the valid index 1 was used, so the single line counted below belongs to
  // index 5.
  LogCapture capture;
  TweenTextureTiling(c.tweens, c.renderer, {3.0f, 3.0f}, 1.0, 5);  // past the end: the last one
  EXPECT_EQ(capture.lines().size(), 1u);
  c.scene.Advance(1.0);
  EXPECT_EQ(c.renderer.materials[0].mainTextureOffset, glm::vec2(0.0f));
  EXPECT_EQ(c.renderer.materials[0].mainTextureScale, glm::vec2(1.0f));
  EXPECT_EQ(c.renderer.materials[1].mainTextureOffset, glm::vec2(1.0f, 0.0f));
  EXPECT_EQ(c.renderer.materials[1].mainTextureScale, glm::vec2(3.0f, 3.0f));
}

TEST(MaterialTweens, ATweenDiesWithTheRenderersObject) {
  TweenContext c;
  // Loops of -1 repeat without end, so finishing by itself cannot explain why the tween becomes
  // inactive below.
  const Tween scroll = TweenTextureOffset(c.tweens, c.renderer, {0.0f, 10.0f}, 5.0).SetLoops(-1);
  c.scene.Advance(0.2);
  EXPECT_TRUE(scroll.IsActive());
  c.scene.Destroy(c.object);
  c.scene.Advance(0.2);
  EXPECT_FALSE(scroll.IsActive());
  EXPECT_EQ(c.tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace whirl
