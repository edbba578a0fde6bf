// The picture a player would see in the menu: run the binary for a screenshot and look at it.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "../platform/files/TempFolder.h"
#include "RunProcess.h"
#include "app/GameRun.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"
#include "ui/MenuManager.h"

namespace whirl {
namespace {

struct Picture {
  int width = 0, height = 0;
  unsigned char* pixels = nullptr;
  ~Picture() { stbi_image_free(pixels); }
  /// The colour at a screen point (pixels from the bottom-left, as the camera gives them).
  glm::ivec3 At(const glm::vec3& screen) const {
    const int x = static_cast<int>(screen.x), y = height - 1 - static_cast<int>(screen.y);
    const unsigned char* p = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2]};
  }
};

float Distance(const glm::ivec3& a, const glm::vec3& b) { return glm::length(glm::vec3(a) - b); }

TEST(Screenshot, TheMenuShowsThePlayersSpinnerOnItsStageAndThePlayButton) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";

  const TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  const std::filesystem::path file = folder.path() / "menu.png";
  const auto run = testing::RunProcess(WHIRL_BINARY, {"--screenshot", file.string(), "--at", "3.5",
                                                      "--data-dir", data.string(), "--seed", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  Picture picture;
  int channels = 0;
  picture.pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
  std::filesystem::remove(file);
  ASSERT_NE(picture.pixels, nullptr);
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);

  std::set<int> colours;
  for (int i = 0; i < picture.width * picture.height; i += 97) {
    const unsigned char* p = picture.pixels + static_cast<std::size_t>(i) * 4;
    colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
  }
  EXPECT_GT(colours.size(), 50u) << "the picture is nearly uniform";

  // Where things are, from the same game booted to the same time (a second start, same seed).
  std::optional<GameHarness> game;
  Options options;
  options.seed = 3;
  ASSERT_EQ(StartGame(game, options, AppPaths::Resolve(data, AppPaths::SourceAssetsDir()),
                      glm::ivec2(picture.width, picture.height)),
            "");
  Scene& scene = game->scene();
  scene.Advance(3.5);
  DataManager::Instance->FlushSaves();  // the boot's saves are written behind the frames
  std::filesystem::remove_all(data);
  const Camera* view = RenderWorld::Of(scene).mainCamera();
  ASSERT_NE(view, nullptr);
  const Spinner* player = PlayersManager::SpinnerOf(PlayersManager::Instance->currentPlayer);
  ASSERT_NE(player, nullptr);

  // The spinner stands out from the floor beside it.
  const glm::vec3 body = view->WorldToScreenPoint(player->transform().position());
  ASSERT_GT(body.x, 0.0f);
  ASSERT_LT(body.x, static_cast<float>(picture.width));
  const glm::ivec3 onSpinner = picture.At(body);
  const glm::ivec3 beside = picture.At(body + glm::vec3(200.0f, 0.0f, 0.0f));
  EXPECT_GT(Distance(onSpinner, glm::vec3(beside)), 60.0f)
      << "spinner " << onSpinner.r << "," << onSpinner.g << "," << onSpinner.b << " floor " << beside.r << ","
      << beside.g << "," << beside.b;

  // The play button is drawn where the menu has it, in its own colour.
  const Button* play = MenuManager::Instance->Screens().mainMenu.widgets.playButton.Get();
  ASSERT_NE(play, nullptr);
  const Graphic* face = play->targetGraphic;
  ASSERT_NE(face, nullptr);
  const UiRect rect = face->screenRect();
  const glm::ivec3 onButton =
      picture.At(glm::vec3(rect.min.x + rect.size().x * 0.12f, rect.center().y, 0.0f));
  EXPECT_LT(Distance(onButton, glm::vec3(face->drawColor()) * 255.0f), 40.0f)
      << "button pixel " << onButton.r << "," << onButton.g << "," << onButton.b;
}

}  // namespace
}  // namespace whirl
