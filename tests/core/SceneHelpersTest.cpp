// The small components that scene objects carry: rise-and-vanish, hide at start, clear the
// preference store, remove on an effect's end.
#include <filesystem>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "core/DestroyOnComplete.h"
#include "core/DestroyOverLifeTime.h"
#include "core/SocialInitHandler.h"
#include "core/deactivate.h"
#include "core/removeprefabs.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {
namespace {

// From y = 3 the rise ends at 5. After 0.25 of the 0.5 seconds a steady rise would stand at 4,
// whereas out-expo has covered 1 - 2^-5, about 0.97 of the way, near 4.94.
TEST(DestroyOverLifeTime, RisesTwoUnitsOverItsDelayThenIsDestroyed) {
  Scene scene;
  scene.AddSystem<TweenSystem>(scene);
  GameObject& popup = scene.CreateObject("plus one");
  popup.transform().SetPosition({1, 3, 0});
  popup.AddComponent<DestroyOverLifeTime>().delay = 0.5f;
  // The reference turns false once the object is destroyed, so it can be tested when `popup`
  // itself may no longer be used.
  const ObjectRef ref = &popup;

  scene.Advance(0.25, 0.05);
  ASSERT_TRUE(ref);
  const float halfway = popup.transform().position().y;
  EXPECT_GT(halfway, 4.5f);  // out-expo: most of the rise comes early
  EXPECT_LT(halfway, 5.0f);
  scene.Advance(0.3, 0.05);
  EXPECT_FALSE(ref);
}

TEST(SceneHelpers, DeactivateHidesItsObjectWhenItStarts) {
  Scene scene;
  GameObject& object = scene.CreateObject("hint");
  object.AddComponent<deactivate>();
  // Adding the component hides nothing yet; its start comes with the first frame.
  EXPECT_TRUE(object.activeSelf());
  scene.Frame(0.01);
  EXPECT_FALSE(object.activeSelf());
}

TEST(SceneHelpers, DestroyOnCompleteRemovesItsObject) {
  Scene scene;
  GameObject& effect = scene.CreateObject("burst");
  const ObjectRef ref = &effect;
  // Called by hand in place of an effect that ends; the frame after it lets the removal take
  // place.
  effect.AddComponent<DestroyOnComplete>().OnComplete();
  scene.Frame(0.01);
  EXPECT_FALSE(ref);
}

TEST(SceneHelpers, RemovePrefabsClearsThePreferenceStore) {
  const TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  const AppPaths paths = AppPaths::Resolve(folder);
  ASSERT_TRUE(paths.ok()) << paths.error();
  Scene scene;
  Device& device = scene.AddSystem<Device>(paths, 7u);
  // Stored before the component's first frame, so that there is an entry to clear.
  device.preferences.SetInt("left over", 3);

  scene.CreateObject("sweeper").AddComponent<removeprefabs>();
  scene.Frame(0.01);
  EXPECT_FALSE(device.preferences.HasKey("left over"));
  EXPECT_FALSE(Preferences(folder / Preferences::fileName).HasKey("left over"));  // on disk too
}

}  // namespace
}  // namespace whirl

namespace whirl {
namespace {

TEST(SocialInitHandler, ActivatesTheLayerAndLetsItPauseGameTime) {
  Scene scene;
  SocialInitHandler& handler = scene.CreateObject("social").AddComponent<SocialInitHandler>();
  handler.Init();
  EXPECT_TRUE(handler.sdk.IsInitialized());
  EXPECT_EQ(handler.sdk.activations(), 1);

  // The scale is checked right after each request with no frame between, so the handler must apply
  // it at once.
  handler.sdk.RequestPause();
  EXPECT_EQ(scene.time().timeScale(), 0.0);
  handler.sdk.RequestResume();
  EXPECT_EQ(scene.time().timeScale(), 1.0);

  handler.Init();  // a second start only reports the activation
  EXPECT_EQ(handler.sdk.activations(), 2);
}

}  // namespace
}  // namespace whirl
