// What a player sees during a match: the arena from the follow camera, the spinners on it with
// their names, and the HUD over them. Saved for a person to look at, and checked for the basics.
#include <GLES3/gl3.h>
#include <imgui.h>

#include <set>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "../platform/render/gl/GlPicture.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiEvents.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

class MatchPicture : public GlPictureTest {};

TEST_F(MatchPicture, TheFollowCameraShowsTheArenaTheSpinnersAndTheHud) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  ASSERT_GT(run.PlayUntilStarted(), 0.0);
  run.Advance(5.0);

  UiRenderer widgets;
  target->Bind();
  renderer->Render(RenderWorld::Of(run.scene()), width, height);
  imgui->BeginFrame(width, height);
  widgets.Draw(*run.scene().GetSystem<UiEvents>(), *ImGui::GetBackgroundDrawList(), width, height);
  imgui->EndFrame();
  const Image picture = Capture("match");
  RenderTarget::BindWindow();

  std::set<int> colours;
  for (int y = 0; y < height; y += 7)
    for (int x = 0; x < width; x += 7) {
      const Rgb c = PixelAt(picture, x, y);
      colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 200u) << "the picture is nearly uniform";
  EXPECT_TRUE(run.screens().hud.widgets.inGameCanvas->gameObject().activeSelf());
  // The player's spinner is in view, in front of the floor.
  const Camera& camera = *RenderWorld::Of(run.scene()).mainCamera();
  const Spinner& player = *PlayersManager::SpinnerOf(run.players().currentPlayer);
  const glm::vec3 at = camera.WorldToScreenPoint(player.transform().position());
  EXPECT_GT(at.x, 0.0f);
  EXPECT_LT(at.x, static_cast<float>(width));
  EXPECT_GT(at.y, 0.0f);
  EXPECT_LT(at.y, static_cast<float>(height));
}

}  // namespace
}  // namespace whirl
