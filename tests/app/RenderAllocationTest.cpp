// The render path of a match, drawn as the window draws it into an off-screen picture: once a
// stretch of the fight has been drawn, its frames (the 3D picture and the widgets, the game's own
// frame left out) make no heap block at all, in every mode.
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <imgui.h>

#include "../platform/files/TempFolder.h"
#include "../platform/render/gl/GlPicture.h"
#include "AllocationCensus.h"
#include "content/GameHarness.h"
#include "core/GameManager.h"
#include "platform/device/AppPaths.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/ui/UiEvents.h"
#include "ui/MenuManager.h"

namespace whirl {
namespace {

struct Played {
  GameMode mode;
  const char* name;
};
void PrintTo(const Played& played, std::ostream* os) { *os << played.name; }

class RenderAllocations : public GlPictureTest, public ::testing::WithParamInterface<Played> {};

TEST_P(RenderAllocations, AFightIsDrawnWithoutMakingAHeapBlock) {
  TempFolder folder;
  GameHarnessOptions options = GameHarness::Repeatable(7, GetParam().mode);
  options.effects = true;  // drawn, as in a window
  GameHarness game(AppPaths::Resolve(folder.path(), AppPaths::SourceAssetsDir()), std::move(options));
  ASSERT_EQ(game.Build(), "");
  Scene& scene = game.scene();
  UiRenderer widgets;
  constexpr double frame = 1.0 / 60.0;
  const auto draw = [&] {
    target->Bind();
    renderer->Render(RenderWorld::Of(scene), width, height);
    imgui->BeginFrame(width, height);
    widgets.Draw(*scene.GetSystem<UiEvents>(), *ImGui::GetBackgroundDrawList(), width, height);
    imgui->EndFrame();
  };
  while (!GameHarness::AtMenu() && scene.time().time() < 10.0) game.Frame(frame);
  ASSERT_TRUE(GameHarness::AtMenu());
  MenuManager::Instance->OnPlayButtonPressed();
  // The count-down and four seconds of the fight, every frame drawn, so that what the fight shows
  // has been met once.
  const auto playAndDraw = [&] {
    game.Frame(frame);
    draw();
  };
  while (GameManager::Instance->gameState != GameState::inGame && scene.time().time() < 20.0) playAndDraw();
  for (int i = 0; i < 240; ++i) playAndDraw();

  std::int64_t made = 0;
  {
    const testing::AllocationCensus census;
    for (int i = 0; i < 300; ++i) {
      {
        const testing::AllocationCensus::Pause logic;  // the game's frame may allocate, as a kill's does
        game.Frame(frame);
      }
      draw();
    }
    made = census.heapBlocksMade();
  }
  EXPECT_EQ(GameManager::Instance->gameState, GameState::inGame) << "the fight went on all along";
  EXPECT_EQ(made, 0) << "heap blocks made while drawing five seconds of the fight";
}

INSTANTIATE_TEST_SUITE_P(Modes, RenderAllocations,
                         ::testing::Values(Played{GameMode::BattleRoyale, "BattleRoyale"},
                                           Played{GameMode::Crown, "Crown"},
                                           Played{GameMode::KingOfTheHill, "KingOfTheHill"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace whirl
