// The picture a player would see at 1 s: run the binary for a screenshot and look at it.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "RunProcess.h"
#include "app/TestScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"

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

bool LooksLikeTheBall(const glm::ivec3& c) { return c.r > c.g && c.g > c.b && c.r - c.b > 80; }
bool LooksLikeTheFloor(const glm::ivec3& c) {
  return std::abs(c.r - c.g) < 40 && c.b >= c.r - 10 && c.r > 90;  // a lit blue-grey
}

TEST(Screenshot, ShowsTheBallRestingOnTheLitFloor) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";

  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("whirl-screenshot-" + std::to_string(getpid()) + ".png");
  const auto run = testing::RunProcess(WHIRL_BINARY, {"--screenshot", file.string(), "--at", "1", "--data-dir", ::testing::TempDir() + "whirl-screenshot"});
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

  // Where things are, from the same scene stepped to the same time.
  Scene scene;
  const TestScene demo = TestScene::Build(scene);
  scene.Advance(1.0);
  demo.camera->SetPixelSize(picture.width, picture.height);
  const glm::vec3 ball = demo.ball->transform().position();
  const glm::vec3 ballOnScreen = demo.camera->WorldToScreenPoint(ball);
  const glm::vec3 floorInFront =
      demo.camera->WorldToScreenPoint({ball.x, 0.0f, ball.z - TestScene::ballRadius - 0.6f});
  const glm::vec3 sky = demo.camera->WorldToScreenPoint({0.0f, 0.0f, TestScene::floorRadius + 6.0f});

  EXPECT_LT(floorInFront.y, ballOnScreen.y) << "the near floor is drawn below the ball";
  for (const glm::vec3 offset : {glm::vec3(0), glm::vec3(-8, 0, 0), glm::vec3(8, 0, 0), glm::vec3(0, 8, 0)}) {
    const glm::ivec3 c = picture.At(ballOnScreen + offset);
    EXPECT_TRUE(LooksLikeTheBall(c)) << "ball pixel " << c.r << "," << c.g << "," << c.b;
  }
  const glm::ivec3 floor = picture.At(floorInFront);
  EXPECT_TRUE(LooksLikeTheFloor(floor)) << "floor pixel " << floor.r << "," << floor.g << "," << floor.b;
  const glm::ivec3 background = picture.At(sky);
  const glm::ivec3 expected(glm::vec3(demo.camera->backgroundColor) * 255.0f + 0.5f);
  EXPECT_LE(glm::length(glm::vec3(background - expected)), 6.0f)
      << "background " << background.r << "," << background.g << "," << background.b;
  // Of the ball's surface the camera sees, the part facing the light is brighter than the part
  // facing away from it.
  const glm::vec3 toLight = -demo.light->direction();
  const glm::vec3 toCamera = glm::normalize(demo.camera->transform().position() - ball);
  glm::vec3 brightest(0.0f), darkest(0.0f);
  float most = -2.0f, least = 2.0f;
  for (int i = 0; i < 24; ++i)
    for (int j = 1; j < 12; ++j) {
      const float a = glm::radians(15.0f * static_cast<float>(i)),
                  b = glm::radians(15.0f * static_cast<float>(j));
      const glm::vec3 d(std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a));
      if (glm::dot(d, toCamera) < 0.5f) continue;
      const float facing = glm::dot(d, toLight);
      if (facing > most) most = facing, brightest = d;
      if (facing < least) least = facing, darkest = d;
    }
  const float onSurface = TestScene::ballRadius * 0.9f;
  const glm::ivec3 lit = picture.At(demo.camera->WorldToScreenPoint(ball + brightest * onSurface));
  const glm::ivec3 dark = picture.At(demo.camera->WorldToScreenPoint(ball + darkest * onSurface));
  EXPECT_GT(lit.r + lit.g + lit.b, dark.r + dark.g + dark.b + 60)
      << "lit " << lit.r << "," << lit.g << "," << lit.b << " dark " << dark.r << "," << dark.g << ","
      << dark.b;
}

}  // namespace
}  // namespace whirl
