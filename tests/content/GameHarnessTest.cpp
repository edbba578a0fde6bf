/*
 * Builds a whole game from repeatable options and checks what keeps two runs alike: the seed
 * handed to the device's generator, a clock driven by the harness's own frames, and a fixed
 * picture size with effects off. The seed folding is tested alone first; the second test then
 * reads everything from one built harness.
 */
#include "content/GameHarness.h"

#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "content/EnvironmentLook.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystemCalls.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiEvents.h"

namespace whirl {
namespace {

TEST(GameHarness, ASeedFoldsIntoTheDevicesGeneratorWithBothHalvesCounting) {
  const struct {
    std::uint64_t run;
    std::uint32_t device;
  } cases[] = {
      {0u, 0u},
      {7u, 7u},  // the small seeds of the tests and benchmarks are themselves
      {0xFFFFFFFFu, 0xFFFFFFFFu},
      {(std::uint64_t{1} << 32) | 7u, 6u},  // not 7: the high half changes the game
      {std::uint64_t{1} << 63, 1u << 31},
  };
  // The expected values are the two 32-bit halves XORed: in the fourth case 1 ^ 7 = 6, in the last
  // 0x80000000 ^ 0 = 1u << 31.
  for (const auto& c : cases) EXPECT_EQ(GameHarness::DeviceSeed(c.run), c.device) << c.run;
}

TEST(GameHarness, ARepeatableRunIsFittedAndItsClockMovesWithItsFrames) {
  TempFolder folder;
  // High half 1 and low half 7, so the generator's seed below must be 6, as in the folding cases.
  GameHarnessOptions options = GameHarness::Repeatable((std::uint64_t{1} << 32) | 7u, GameMode::Crown);
  options.throwawayRecord = true;
  GameHarness game(AppPaths::Resolve(folder.path(), AppPaths::SourceAssetsDir()), options);
  ASSERT_EQ(game.Build(), "");
  Scene& scene = game.scene();

  EXPECT_EQ(game.device().random.seed(), 6u);
  EXPECT_EQ(game.device().clock.zoneName(), "Etc/UTC");
  const Clock::Utc start = game.device().clock.UtcNow();
  // 150 frames of 0.02 s make 3 s, compared exactly, so rounding in each step must not add up.
  for (int i = 0; i < 150; ++i) game.Frame(0.02);
  EXPECT_EQ(game.device().clock.UtcNow() - start, std::chrono::seconds(3)) << "game time, not the wall's";
  // Stepping the scene directly goes round the harness, so the clock must stay at 3 s.
  scene.Frame(0.02);
  EXPECT_EQ(game.device().clock.UtcNow() - start, std::chrono::seconds(3)) << "only its own frames move it";

  const RenderWorld& world = RenderWorld::Of(scene);
  EXPECT_FALSE(world.effectsShown);
  // With no cameras the loop below would pass without checking a size.
  ASSERT_FALSE(world.cameras().empty());
  for (const Camera* camera : world.cameras()) {
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_EQ(camera->pixelHeight(), 960);
  }
  EXPECT_EQ(scene.GetSystem<UiEvents>()->screenSize(), glm::vec2(540.0f, 960.0f));
  EXPECT_EQ(DataManager::Instance->fileSystemCalls, &FileSystemCalls::WithoutSync());

  // The scenery nothing draws is left unbuilt; its looks keep their clear colours.
  const GameObject* scenery = scene.Find("Environments");
  ASSERT_NE(scenery, nullptr);
  std::vector<EnvironmentLook*> looks;
  scenery->GetComponentsInChildren(looks, true);
  EXPECT_EQ(looks.size(), 3u);
  for (const EnvironmentLook* look : looks) EXPECT_NE(look->backgroundColor, glm::vec4(1.0f));
  EXPECT_EQ(scenery->GetComponentInChildren<MeshRenderer>(true), nullptr);
}

}  // namespace
}  // namespace whirl
